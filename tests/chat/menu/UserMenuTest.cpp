/*
 * Checks which rows the user menu offers for a pair of viewer and user, and what these rows send
 * or show. Opening a menu sends getChatUser, and the reply updates the menu's own copy of the
 * user, not the object it was opened with. The ordinary rows keep what they were at opening, while
 * the fixed rows follow later changes of rights and of the copy. Replies are scripted by procedure
 * name, so a test decides when and with what a request is answered, even after the menu has gone.
 */
#include "app_support/AppTest.h"
#include "app_support/Menu.h"
#include "chat/nick/QXPopUpChangeNick.h"
#include "community/penalty/QXPopUpPenalty.h"

#include <QUrlQuery>

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

namespace {

class UserMenuTest : public AppTest
{
protected:
    // The reference belongs to the menu that is open now; a test that opens another one must fetch
    // its rows again.
    static QXChatUserMenu &open(const QXUserPtr &user)
    {
        app().menuShower().show(user.get());
        return *app().menuShower().currentMenu();
    }

    // Hidden rows stay in the list with showed() false, so they have to be skipped to get what the
    // viewer sees.
    static QStringList keys(const QXChatUserMenu::Rows &rows)
    {
        QStringList shown;
        for (const auto &row : rows.rows()) {
            if (row->showed())
                shown << row->titleKey().name();
        }
        return shown;
    }

    const QXUserPtr boris = user(u"Борис"_s);
    // The short id "17" marks this user as a guest for the menu, which then offers fewer rows.
    const QXUserPtr guest = user(u"Гость"_s, {{"id", "17"}});
};

TEST_F(UserMenuTest, AMemberGetsTheEverydayRows)
{
    signIn();
    EXPECT_THAT(keys(open(boris).items()),
                ElementsAre("add_to_friends", "private_message", "punish", "write_a_letter", "turn_into_an_animal"));
    EXPECT_THAT(keys(open(boris).fixedRows()),
                ElementsAre("menu_user_info", "menu_present", "menu_praise", "menu_complain", "menu_queen_stake",
                            "menu_king_stake", "menu_site_profile", "menu_ban"));
    // Алиса is the signed-in user, so the rows for praise, complaint, present and ban give way to
    // the logs.
    EXPECT_THAT(keys(open(user(u"Алиса"_s)).fixedRows()),
                ElementsAre("menu_user_info", "menu_queen_stake", "menu_king_stake", "menu_site_profile", "menu_logs",
                            "menu_private_log"));

    // Two changes are checked at once: a friend gets the row for removal in place of the one for
    // adding, and an admin can be neither punished nor banned.
    me().setFriends(Value::record({{boris->id(), records::user(u"Борис"_s)}}));
    boris->setAdmin(true);
    EXPECT_THAT(keys(open(boris).items()),
                ElementsAre("remove_from_friends", "private_message", "write_a_letter", "turn_into_an_animal"));
    EXPECT_THAT(keys(open(boris).fixedRows()), Not(Contains("menu_ban")));
}

TEST_F(UserMenuTest, AnAdministratorGetsTheToolsThatFitTheUser)
{
    signInAsAdmin();
    me().setSuperadmin(true);
    EXPECT_THAT(keys(open(boris).items()),
                ElementsAre("make_a_moderator", "add_to_friends", "private_message", "punish", "information",
                            "remove_candidate_kings", "remove_candidate_queen", "change_your_nickname",
                            "write_a_letter", "turn_into_an_animal"));
    EXPECT_THAT(keys(open(boris).fixedRows()),
                IsSupersetOf({"menu_make_sherif", "menu_edit_user", "menu_logs", "menu_private_log"}));

    // Even for an administrator a guest has no rows for friendship, for moderator rights or for
    // the candidates.
    me().setSuperadmin(false);
    EXPECT_THAT(keys(open(guest).items()), ElementsAre("private_message", "punish", "change_your_nickname",
                                                       "write_a_letter", "turn_into_an_animal"));
    EXPECT_THAT(keys(open(guest).fixedRows()), ElementsAre("menu_user_info", "menu_ban"));
}

TEST_F(UserMenuTest, OnlyASheriffAmongTheModeratorsAppointsAndRemoves)
{
    signInAsModerator(Moder::perm);
    EXPECT_EQ(keys(open(boris).items()).first(), "add_to_friends");

    signInAsModerator(Moder::sherif);
    // Each level needs a new menu, since the first ordinary row is chosen at opening. The title
    // and the icon are joined to check both: level 0 gives "make_a_moderator perm_moder".
    const auto firstRowAt = [this](int level) {
        makeModerator(boris->id(), level);
        const auto row = open(boris).items().at(0);
        return row->titleKey().name() + u' ' + row->icon();
    };
    EXPECT_EQ(firstRowAt(0), "make_a_moderator perm_moder");
    EXPECT_EQ(firstRowAt(Moder::temp), "remove_moderator universal_mini");
    EXPECT_EQ(firstRowAt(Moder::perm), "remove_moderator perm_moder");
    EXPECT_EQ(firstRowAt(Moder::sherif), "remove_the_sheriff sherif");
}

TEST_F(UserMenuTest, TheFixedRowsFollowRightsThatChangeUnderTheOpenMenu)
{
    signInAsAdmin();
    // The menu is opened once and held by reference, so the checks below see the same menu react
    // and not a newly built one.
    const QXChatUserMenu &menu = open(boris);
    EXPECT_THAT(keys(menu.fixedRows()), Contains("menu_make_sherif"));

    // A user who already is a sheriff is not offered the appointment again, although the viewer is
    // still an administrator.
    makeModerator(boris->id(), Moder::sherif);
    EXPECT_THAT(keys(menu.fixedRows()), Not(Contains("menu_make_sherif")));
    me().setAdmin(false);
    EXPECT_THAT(keys(menu.fixedRows()), Not(Contains("menu_edit_user")));
}

TEST_F(UserMenuTest, TheRefreshReachesTheCopyAndTheFixedRowsOnly)
{
    signIn();
    const QXChatUserMenu &menu = open(boris);
    EXPECT_EQ(server().last("getChatUser").arguments, Value::list({boris->id(), true, true}));
    // The record makes the user banned, female and an admin. The ban turns up as the bail row and
    // the sex as the icon, but "punish" remains among the ordinary rows, which a menu opened on an
    // admin would not have.
    server().reply("getChatUser", records::user(u"Борис"_s, {{"banTime", 60}, {"sex", true}, {"admin", true}}));

    EXPECT_THAT(keys(menu.fixedRows()), Contains("menu_bail"));
    EXPECT_EQ(menu.fixedRows().at(0)->icon(), "user_female");
    EXPECT_THAT(keys(menu.items()), Contains("punish"));
    // The user that the menu was opened with is unchanged; only the copy took the 60 from the
    // reply.
    EXPECT_EQ(boris->banTime(), 0);
}

TEST_F(UserMenuTest, AReplyThatIsNotThisUsersRecordChangesNothing)
{
    // The last reply is a well-formed record of somebody else: its id does not match, so it must
    // not rename the copy. The others are not usable records at all.
    for (const Value &reply : {Value(), Value(false), Value("x"), Value::record(), records::user(u"Вера"_s)}) {
        const QXChatUserMenu &menu = open(boris);
        server().reply("getChatUser", reply);
        EXPECT_EQ(menu.user()->nick(), u"Борис"_s) << reply;
    }
}

TEST_F(UserMenuTest, APopupKeepsTheCopyAndGetsItsLateRefresh)
{
    signInAsAdmin();
    chooseInMenu(boris, "change_your_nickname"_key);
    // The menu is closed and pending events have run before the reply comes, so the copy must live
    // on through the popup that uses it.
    flushEvents();
    server().reply("getChatUser", records::user(u"Борис"_s, {{"cameraName", "Боря"}}));
    ASSERT_TRUE(current<QXPopUpChangeNick>());
    EXPECT_EQ(current<QXPopUpChangeNick>()->user()->nick(), u"Боря"_s);
}

TEST_F(UserMenuTest, RowsSendTheirRequestsAndClose)
{
    signInAsAdmin();
    // Returns the latest request as name and arguments. Opening the menu also sends one, so a row
    // that asks the server for nothing yields getChatUser, as "private_message" does below.
    const auto sentBy = [this](const TextKey &row) {
        chooseInMenu(boris, row);
        return Value::list({server().calls.back().name, server().calls.back().arguments});
    };
    const auto request = [](const char *name, const ValueList &with) { return Value::list({name, Value::list(with)}); };
    const QString id = boris->id();

    EXPECT_EQ(sentBy("add_to_friends"_key), request("addFriend", {id}));
    // The two rows use the same procedure and differ in the level: 101 for a moderator, 102 for a
    // sheriff.
    EXPECT_EQ(sentBy("make_a_moderator"_key), request("addModer", {id, 101}));
    EXPECT_EQ(sentBy("menu_make_sherif"_key), request("addModer", {id, 102}));
    EXPECT_EQ(sentBy("remove_candidate_kings"_key), request("removeQueenCandidate", {id, true}));
    EXPECT_EQ(sentBy("remove_candidate_queen"_key), request("removeQueenCandidate", {id, false}));
    EXPECT_EQ(sentBy("private_message"_key), request("getChatUser", {id, true, true}));
    // The row for removal is offered only for a moderator, so the level is set before the menu
    // opens again.
    makeModerator(id);
    EXPECT_EQ(sentBy("remove_moderator"_key), request("removeModer", {id}));
    EXPECT_EQ(shown(), "");
}

TEST_F(UserMenuTest, ThePunishmentTitleKeepsTheNicksDirectionMarksToTheNick)
{
    signInAsAdmin();
    chooseInMenu(user(u"\u202Eevil"_s), "punish"_key);
    ASSERT_TRUE(current<QXPopUpPenalty>());
    // The nick ends up between U+2068 and U+2069, which isolate its direction from the title, and
    // U+202C ends the override that U+202E began. Without them the rest of the title could be
    // drawn right to left.
    EXPECT_EQ(current<QXPopUpPenalty>()->title(),
              notice("choose_a_punishment_for"_key).replace("{0}"_L1, u"\u2068\u202Eevil\u202C\u2069"_s));
}

TEST_F(UserMenuTest, RefusalsShowAfterTheMenuHasGone)
{
    // An empty text in the last field means that the reply shows no popup.
    struct Case {
        QXAction action;
        const char *procedure;
        Value reply;
        QString shown;
    };
    // A number is read according to its procedure: 101 is a full quota for addModer but a
    // sheriff's protection for removeModer. For removeQueenCandidate only a real false is a
    // refusal; the string "yes" passes silently, and so does a record for addModer.
    const Case cases[] = {
        {QXAction::ADD_MODER, "addModer", 100, notice("you_are_not_admin_or_sheriff"_key)},
        {QXAction::ADD_MODER, "addModer", 101, notice("maximum_quantity_of_policemen"_key)},
        {QXAction::ADD_MODER, "addModer", Value::record(), {}},
        {QXAction::REMOVE_MODER, "removeModer", 1, notice("user_is_a_moderator"_key)},
        {QXAction::REMOVE_MODER, "removeModer", 101, notice("only_admin_can_set_the_sheriff"_key)},
        {QXAction::REMOVE_KING, "removeQueenCandidate", false, notice("you_are_not_admin"_key)},
        {QXAction::REMOVE_KING, "removeQueenCandidate", true, {}},
        {QXAction::REMOVE_KING, "removeQueenCandidate", "yes", {}},
        {QXAction::ADD_INVITE, "addInvite", 1, notice("user_logged_out_of_chat"_key)},
        {QXAction::REMOVE_INVITE, "removeInvite", false, {}},
        {QXAction::INVITE_LEGION, "inviteLegion", 3, notice("user_has_already_entered_in_another_studio"_key)},
        {QXAction::INVITE_LEGION, "inviteLegion", 9, guestNotice()},
    };
    for (const Case &each : cases) {
        // Clears the notice of the previous case, which would otherwise be taken for the result of
        // this one.
        popuper().hideAll();
        open(boris).onAction(each.action);
        // The menu is hidden and pending events run before the reply, so the notice cannot depend
        // on the menu being alive.
        app().menuShower().hide();
        flushEvents();
        server().reply(each.procedure, each.reply);
        EXPECT_EQ(shown(), each.shown) << each.procedure << ' ' << each.reply;
    }
}

TEST_F(UserMenuTest, AnIdCannotAddToAProfileAddress)
{
    signIn();
    // The id holds characters that separate the parts of an address, and a ready-made "%26". It is
    // padded with zeros to 32 characters so that it is not taken for the short id of a guest.
    boris->setId(u"x&session_id=1#/../%26"_s.leftJustified(32, u'0'));
    chooseInMenu(boris, "menu_site_profile"_key);

    config().setPartnerUrl(u"http://partner.test/"_s);
    // The real id is set on the copy in the open menu, so the next row is chosen without a user,
    // which would open a new menu and lose it.
    open(boris).user()->setRealId(u"7&a=b"_s);
    chooseInMenu("menu_host_profile"_key);

    const auto &opened = platform.device().openedAddresses;
    ASSERT_EQ(opened.size(), 2);
    // The path must be unchanged by the "/../" in the id, and the query must decode to exactly two
    // items, with the id whole in the second.
    EXPECT_EQ(opened[0].toString(QUrl::RemoveQuery), "http://account.test/people/profile/");
    EXPECT_THAT(QUrlQuery(opened[0]).queryItems(QUrl::FullyDecoded),
                ElementsAre(testing::Pair("session_id", "session-1"), testing::Pair("userid", boris->id())));
    // Encoding turns "&" into %26 and "=" into %3D, so "7&a=b" stays a single value of oid.
    EXPECT_EQ(opened[1].toEncoded(), "http://partner.test/anketa.phtml?oid=7%26a%3Db");
}

} // namespace
