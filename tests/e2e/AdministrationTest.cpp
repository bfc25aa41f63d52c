/*
 * Plays an administrator's work through the menus and popups of a room, with the service asked
 * only at the end. The first test's steps build on each other: the appointment changes a count in
 * the list, and the edited sum is read back from a different popup. The second test watches a ban
 * from both sides, then lets the same account try again with a new client.
 */
#include "e2e/Journey.h"

TEST_P(ChatJourney, AnAdministratorAppointsEditsAndReadsTheLogs)
{
    Person admin = arrives(administrator);
    admin.tunesIn(terra);

    admin.sees(text("police"_key) + " (2)");
    admin.chooses(text("make_a_moderator"_key), "Марина");
    admin.sees(text("police"_key) + " (3)");

    admin.chooses(text("menu_edit_user"_key), "Марина");
    admin.types("field:money", "77123");
    admin.screenshot("editor");
    admin.taps("saveBut");
    admin.chooses(text("information"_key), "Марина");
    admin.sees("marina@vorlano.test");
    admin.sees("77123");
    admin.screenshot("record");
    admin.closesPopup();

    admin.chooses(text("menu_logs"_key), "Ольга");
    admin.sees(text("money_log_got_gift_from"_key) + " Тарас");
    admin.screenshot("log-coins");
    admin.taps(text("logs_tab_reals"_key));
    admin.sees(text("gets_reals_from"_key));
    admin.screenshot("log-reals");
    admin.taps(text("logs_tab_payouts"_key));
    admin.sees("Выплату подтвердил");
    admin.taps(text("logs_tab_logins"_key));
    admin.sees("203.0.113.80");
    admin.screenshot("log-logins");
    admin.closesPopup();

    admin.chooses(text("menu_private_log"_key), "Ольга");
    admin.sees("Спасибо за рекомендацию!");
    admin.screenshot("log-privates");
}

TEST_P(ChatJourney, ABannedClientIsShutOutAndStaysOut)
{
    const QString banned = text("Вы забанены в данном чате", "You are banned in this chat.");
    Person admin = arrives(administrator);
    admin.tunesIn(terra);
    {
        // This client lives to the end of the block, so the same account later starts afresh.
        Person andrey = arrives(member);
        andrey.tunesIn(terra);

        admin.chooses(text("menu_ban"_key), andrey.nick());
        admin.scrollsTo("hardBan", "popupFrame");
        admin.screenshot("account-tools");
        admin.taps("hardBan");
        andrey.sees(banned);
        andrey.seesNo("Терра");
        andrey.screenshot("shut-out");
        // His program still runs here, so it is the ban that takes his nick away, not his leaving.
        admin.seesNo(andrey.nick());
    }

    Person andreyAgain = arrives(member);
    andreyAgain.sees(banned);
    // The whole answer must equal this line, so a second client still listed keeps the wait going.
    admin.waitsFor("him to hang up", [this] { return service.command("who") == "admin rooms=-1,-3,1 link=direct"; });
}
