#include "profile/PopUpMeUserInfo.h"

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

void PopUpMeUserInfo::created()
{
    if (!needShowState().isEmpty())
        setSelected(needShowState());
}

std::shared_ptr<PopupPage> PopUpMeUserInfo::makePage(const QString &tab)
{
    if (tab == u"info")
        return makeShared<PageMeUserInfo>();
    if (tab == u"friends")
        return makeShared<BoxFriends>();
    if (tab == u"mails")
        return makeShared<BoxMails>();
    return nullptr;
}

#include "moc_PopUpMeUserInfo.cpp"
