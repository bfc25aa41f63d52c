/*
 * Decides which fixed rows a user's menu shows and carries out the one that was tapped. describe
 * works out the rows from the user and the signed-in user's rights and can be called again
 * whenever either changes. run takes only the row's id and the user, and opens a popup, opens a
 * browser page or sends a request.
 */
#include "chat/menu/FixedRows.h"

#include "chat/menu/MenuRequests.h"
#include "chat/menu/UserPopups.h"
#include "community/ban/PopUpUnban.h"
#include "community/ban/QXPopupBan.h"
#include "community/king/QXPopUpKingAddStake.h"
#include "community/king/QXPopUpQueenAddStake.h"
#include "community/rec/PopUpAddRec.h"
#include "community/rec/PopUpRemoveRec.h"
#include "core/PreloaderConfig.h"
#include "core/QXConfig.h"
#include "core/user/QXUserMe.h"
#include "economy/log/PopUpLog.h"
#include "economy/log/PopUpPrivs.h"
#include "economy/present/PopUpPresent.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Platform.h"
#include "profile/admin/PopUpUserEdit.h"
#include "profile/info/PopUpUserInfo.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// The page must come without a query of its own, because the question mark is added here. Encoding
// the form keeps special characters in the values from breaking the address.
void openInBrowser(const QString &page, const Http::Form &query)
{
    Platform::current().device().openAddress(QUrl(page + u'?' + QString::fromLatin1(Http::encode(query))));
}

void openSiteProfile(const QXUser &user)
{
    const QX &app = QX::app();
    // The path is joined straight to the configured address, which therefore has to end with a
    // slash. The same holds for the partner address below.
    openInBrowser(app.preloaderConfig().dorveskSiteUrl + u"people/profile/"_s,
                  {{u"session_id"_s, app.config().sessionId()}, {u"userid"_s, user.id()}});
}

void openHostProfile(const QXUser &user)
{
    openInBrowser(QX::app().config().partnerUrl() + u"anketa.phtml"_s, {{u"oid"_s, user.realId()}});
}

} // namespace

// A row that does not apply is still returned, with showed false. The menu pairs rows with its
// items by position, so neither their number nor their order may depend on the user.
std::vector<FixedRows::Row> FixedRows::describe(const QXUser &user)
{
    const QX &app = QX::app();
    const bool amAdmin = app.me().admin();
    const bool isMe = app.isMe(user.id());
    const bool isMember = !user.isGuest();
    const bool isOtherMember = isMember && !isMe;
    // Both parts of the address are needed: the partner's site and the user's id there. A guest
    // with a real id gets this row as well, since membership is not asked for.
    const bool hasHostProfile = !app.config().partnerUrl().isEmpty() && !user.realId().isEmpty();
    // For example, a member without special rights who opens the menu on themselves sees Info,
    // both stakes, SiteProfile, Logs and PrivateLog, with HostProfile and Bail added if their
    // conditions hold. For a guest who is not an administrator the same member sees Info and Ban,
    // again with those two possible.
    return {
        {Id::Info, "menu_user_info"_key, user.sex() ? "user_female" : "user_male", true},
        {Id::Present, "menu_present"_key, "present", isOtherMember},
        {Id::Praise, "menu_praise"_key, "thumb_up", isOtherMember},
        {Id::Complain, "menu_complain"_key, "thumb", isOtherMember},
        {Id::QueenStake, "menu_queen_stake"_key, "crown_18x16", isMember},
        {Id::KingStake, "menu_king_stake"_key, "king_18x16", isMember},
        {Id::SiteProfile, "menu_site_profile"_key, "site_profile", isMember},
        {Id::HostProfile, "menu_host_profile"_key, "balloon", hasHostProfile},
        {Id::Bail, "menu_bail"_key, "key_solid", user.banTime() > 0},
        // Nobody can ban an administrator, but the ban popup holds the administrators' account tools as well.
        {Id::Ban, "menu_ban"_key, "cross_circle", amAdmin || (!isMe && !user.admin())},
        {Id::MakeSherif, "menu_make_sherif"_key, "sherif", amAdmin && isMember && !app.isSherif(user.id())},
        {Id::Edit, "menu_edit_user"_key, "database_pencil", amAdmin && isMember},
        {Id::Logs, "menu_logs"_key, "logs", isMember && (amAdmin || isMe)},
        {Id::PrivateLog, "menu_private_log"_key, "privs", isMember && (amAdmin || isMe)},
    };
}

// Whether the row is shown is not checked again here; the caller passes the id of a row that was
// tapped. The switch has no default, so a compiler can warn when a new Id lacks its case.
void FixedRows::run(Id row, const QXUserPtr &user)
{
    switch (row) {
    case Id::Info:
        showWithUser<PopUpUserInfo>(user);
        break;
    case Id::Present:
        showWithUser<PopUpPresent>(user);
        break;
    case Id::Praise:
        showWithUser<PopUpAddRec>(user);
        break;
    case Id::Complain:
        showWithUser<PopUpRemoveRec>(user);
        break;
    case Id::QueenStake:
        showWithUser<QXPopUpQueenAddStake>(user);
        break;
    case Id::KingStake:
        showWithUser<QXPopUpKingAddStake>(user);
        break;
    case Id::SiteProfile:
        openSiteProfile(*user);
        break;
    case Id::HostProfile:
        openHostProfile(*user);
        break;
    case Id::Bail:
        showWithUser<PopUpUnban>(user);
        break;
    case Id::Ban:
        showWithUser<QXPopupBan>(user);
        break;
    case Id::MakeSherif:
        // This row asks for no further input and sends its request directly. It is the request
        // that also makes a moderator, told apart by the level.
        MenuRequests::addModer(user->id(), Moder::sherif);
        break;
    case Id::Edit:
        showWithUserId<PopUpUserEdit>(user);
        break;
    case Id::Logs:
        showWithUser<PopUpLog>(user);
        break;
    case Id::PrivateLog:
        showWithUser<PopUpPrivs>(user);
        break;
    }
}
