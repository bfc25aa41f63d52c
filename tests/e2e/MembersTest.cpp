/*
 * Puts two members in one room, each with a client of their own, so that what one does is checked
 * on the other's screen. The first test goes from chat lines to a present and a letter, the second
 * from a ban to the bail that ends it. The order matters, since later steps rely on what earlier
 * ones left behind.
 */
#include "e2e/Journey.h"

TEST_P(ChatJourney, TwoMembersChatAndSendAPresentAndALetter)
{
    Person andrey = arrives(member);
    Person victoria = arrives(vip);
    andrey.tunesIn(terra);
    victoria.tunesIn(terra);

    // The tags are expected to show as typed, on the other's screen, and not to act as markup.
    andrey.says("Добрый вечер, <b>Вика</b>");
    victoria.readsOnce("Андрей Добрый вечер, <b>Вика</b>");
    victoria.says("Привіт! Як справи?");
    andrey.readsOnce("ВикторияVIP Привіт! Як справи?");
    // If his own line showed twice on his screen, the count would be 2 and the wait would fail.
    andrey.readsOnce("Добрый вечер");

    const QString tree = text("present_exclusive_christmas_tree"_key);
    andrey.chooses(text("menu_present"_key), victoria.nick());
    andrey.sees(tree);
    andrey.screenshot("present-shop");
    andrey.taps("present_exclusive_christmas_tree");
    andrey.seesNo(text("present_shop_title"_key));
    victoria.readsOnce("Андрей " + text("presented"_key));
    victoria.screenshot("present-line");

    victoria.taps("ownNick");
    victoria.taps("presents");
    victoria.sees(tree);
    victoria.screenshot("presents");
    victoria.closesPopup();

    victoria.chooses(text("write_a_letter"_key), andrey.nick());
    victoria.types("input", "Дякую за ялинку!");
    victoria.screenshot("writing");
    victoria.taps("sendBut");
    victoria.seesNo(text("mail_new_letter"_key));

    andrey.taps("ownNick");
    andrey.sees("4900");
    andrey.screenshot("profile");
    andrey.taps(text("profile_tab_mails"_key) + " (2)");
    andrey.taps("Дякую за ялинку!");
    andrey.sees(text("mail_reply_text"_key));
    andrey.sees("Дякую за ялинку!");
    andrey.screenshot("reading");
    andrey.closesPopup();
    // Opening one of the two letters brings the count down to 1.
    andrey.sees(text("profile_tab_mails"_key) + " (1)");
    andrey.screenshot("mail");
}

TEST_P(ChatJourney, ABannedMemberIsNotHeardUntilSomebodyPaysTheBail)
{
    Person andrey = arrives(member);
    Person victoria = arrives(vip);
    andrey.tunesIn(terra);
    victoria.tunesIn(terra);

    victoria.chooses(text("menu_ban"_key), andrey.nick());
    victoria.sees(text("ban_anonymously"_key));
    victoria.screenshot("ban");
    victoria.taps("ban:1");
    victoria.readsOnce("ВикторияVIP " + text("banned"_key) + " Андрей");
    andrey.sees(text("leave_ban"_key));
    andrey.screenshot("banned");

    andrey.says("За что?");
    andrey.taps("tab:-2");
    andrey.readsOnce("Андрей За что?");
    andrey.screenshot("ban-room");

    victoria.chooses(text("menu_bail"_key), andrey.nick());
    victoria.sees(text("bail_time_left"_key));
    victoria.screenshot("bail");
    victoria.taps("buy");
    andrey.seesNo(text("leave_ban"_key));
    // Takes what precedes the placeholder, since a name stands there on screen: "A %from% B" would
    // give "A ".
    andrey.sees(text("youre_free_tell_thanks"_key).section("%from%", 0, 0));
    andrey.screenshot("bailed-out");

    andrey.says("Спасибо");
    victoria.readsOnce("Андрей Спасибо");
    // His later line has arrived by now, so the earlier one is not merely slow.
    victoria.seesNo("За что?");
}
