/*
 * Gives the signed-in user's popup its tabs. makePage turns a tab's name into a new page, and the
 * typed accessors look among the pages already built for one of their type. That is why callers
 * such as addPresentFMS test for null: a page whose tab has not been chosen does not exist yet.
 */
#include "profile/PopUpMeUserInfo.h"

#include "core/QX.h"
#include "core/user/QXUserMe.h"
#include "economy/log/PageLogLogin.h"
#include "economy/log/PagePrivs.h"
#include "economy/present/MyPresentsLayout.h"
#include "platform/Shared.h"
#include "profile/friends/BoxFriends.h"
#include "profile/info/PageMeUserInfo.h"
#include "profile/mail/BoxMails.h"

using namespace Qt::StringLiterals;

PopUpMeUserInfo::PopUpMeUserInfo()
    : PagedPopup(u"info"_s)
{
}

PageMeUserInfo *PopUpMeUserInfo::infobox() const
{
    return builtPage<PageMeUserInfo>();
}

BoxFriends *PopUpMeUserInfo::friends() const
{
    return builtPage<BoxFriends>();
}

BoxMails *PopUpMeUserInfo::mails() const
{
    return builtPage<BoxMails>();
}

MyPresentsLayout *PopUpMeUserInfo::presentsLayout() const
{
    return builtPage<MyPresentsLayout>();
}

PagePrivs *PopUpMeUserInfo::privs() const
{
    return builtPage<PagePrivs>();
}

void PopUpMeUserInfo::addPresentFMS(const Value &record) const
{
    if (MyPresentsLayout *presents = presentsLayout())
        presents->addPresentFMS(record);
}

void PopUpMeUserInfo::created()
{
    // An empty needShowState leaves the "info" tab that the constructor gave to PagedPopup.
    if (!needShowState().isEmpty())
        setSelected(needShowState());
}

std::shared_ptr<PopupPage> PopUpMeUserInfo::makePage(const QString &tab)
{
    if (tab == u"info")
        return makeShared<PageMeUserInfo>();
    if (tab == u"friends")
        return makeShared<BoxFriends>();
    if (tab == u"presents")
        return makeShared<MyPresentsLayout>();
    if (tab == u"mails")
        return makeShared<BoxMails>();
    // This page and the logins page take the signed-in user as a shared pointer, so that user must
    // already be owned by one.
    if (tab == u"privs")
        return makeShared<PagePrivs>(QX::app().me().shared_from_this());
    if (tab == u"logins")
        return makeShared<PageLogLogin>(QX::app().me().shared_from_this());
    // An unknown name gives a null page. A new tab needs its branch above.
    return nullptr;
}

#include "moc_PopUpMeUserInfo.cpp"
