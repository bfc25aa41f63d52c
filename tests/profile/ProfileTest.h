/*
 * Starts a test signed in as a member, puts the user's own profile popup on screen, and builds
 * letter records for it to work with.
 */
#pragma once

#include "app_support/AppTest.h"
#include "profile/PopUpMeUserInfo.h"

/// An AppTest that begins as a member.
class ProfileTest : public AppTest
{
protected:
    ProfileTest() { signIn(); }

    static std::shared_ptr<PopUpMeUserInfo> openProfile(const QString &tab = {})
    {
        // The tab is set before the popup is shown, and the caller shares ownership of it.
        const auto profile = makeShared<PopUpMeUserInfo>();
        profile->setNeedShowState(tab);
        popuper().show(profile);
        return profile;
    }

    /// An unread letter from "Борис".
    static Value letter(const QString &title, double time, records::Fields fields = {})
    {
        const Value from = records::user(u"Борис"_s);
        return records::with(Value::record({{"user", from}, {"title", title}, {"ts", time}}), fields);
    }
};
