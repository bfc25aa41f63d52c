/*
 * Draws the log of coins and other balances. After the date a line holds up to five balances in a
 * fixed order, then the text of the entry, then the change in coins and perhaps the change in
 * fame. drawFields takes the balances from the front and the changes from the back, and what is
 * left between them is the text. The table words the action in that text, whether it is given as a
 * tag or as an old phrase.
 */
#include "economy/log/PageLogMoney.h"

#include "economy/log/LogType.h"

using namespace Qt::StringLiterals;

// getReplacer runs before the base class is constructed, so it must stay static and use no member.
PageLogMoney::PageLogMoney(QXUserPtr user)
    : ActionLogPage(std::move(user), LogType::LOGS, getReplacer(), LogLine::NickSpacing::Close)
{
}

void PageLogMoney::drawFields(LogLine &line, const QStringList &fields) const
{
    QStringList rest = fields;
    // The order of this list is the order of the fields: coins, fame, reals, recommendations,
    // pets. A line that ends early shows the balances it has and nothing more.
    for (const auto add :
         {&LogLine::addMoney, &LogLine::addFame, &LogLine::addReals, &LogLine::addRecs, &LogLine::addPets}) {
        if (rest.isEmpty())
            return;
        // An empty field for pets is left out together with its icon, while the other four draw
        // their icon even when the field is empty. The field is taken in either case, so the ones
        // after it keep their places.
        if (const QString balance = rest.takeFirst(); add != &LogLine::addPets || !balance.isEmpty())
            (line.*add)(balance, LogLine::Balance);
    }
    if (rest.isEmpty())
        return;

    // The last field is a change in fame only if three or more are left. From "{37}", "-10", "1"
    // the fame gets 1, the coins -10 and the text "{37}"; from "{37}", "-10" there is no fame and
    // the coins still get -10. Fame has to be taken first, since it stands behind the coins.
    const QString fameDelta = rest.size() > 2 ? rest.takeLast() : QString();
    // A single remaining field is taken as the change in coins, and the text is then empty.
    const QString moneyDelta = rest.takeLast();
    // Joined again with tabs, so that the whole text is searched for its action in one go, apart
    // from breaks at nicks.
    line.addText(rest.join(u'\t'));
    line.addMoney(moneyDelta, LogLine::Delta);
    if (!fameDelta.isEmpty())
        line.addFame(fameDelta, LogLine::Delta);
}

ActionTable PageLogMoney::getReplacer()
{
    // The order of the rows matters only between equal phrases, as ActionTable sorts by length:
    // "get wages legion" is tried before "get wages" wherever it stands. Numbers 14 and 15 share
    // "beaten pet", so an old line gets the wording of 14, and 15 is reached by its tag alone. The
    // last row has no phrase and is likewise found by tag only. Blank ends the wording with a
    // space, so that "{31}Ann" does not run together. A text with neither a listed tag nor a
    // listed phrase, such as "{62}", is shown as written.
    return {
        {5, "reals to money", "money_log_change_reals_to_coins"_key},
        {6, "change trans price", "money_log_change_cost_of_minute_to"_key, ActionTable::Blank},
        {7, "clear privs", "money_log_clear_privates"_key},
        {8, "show anonim", "money_log_deanon"_key},
        {9, "set mark", "money_log_set_tag"_key, ActionTable::Blank},
        {10, "remove mark", "money_log_removed_tag"_key},
        {11, "pet end work", "money_log_pet_earned"_key},
        {12, "change pet nick", "money_log_change_pets_name_to"_key, ActionTable::Blank},
        {13, "sell pet", "money_log_sold_the_pet"_key},
        {14, "beaten pet", "money_log_kick_the_pet_win"_key},
        {15, "beaten pet", "money_log_kick_the_pet_fail"_key},
        {16, "feed pet from shop", "money_log_feed_pet_with_food_from_shop"_key, ActionTable::Blank},
        {17, "add pet", "money_log_bought_a_pet"_key},
        {18, "send pet", "money_log_got_a_pet"_key},
        {19, "buy jackpot", "money_log_bought_the_jackpot"_key},
        {20, "use effect", "money_log_using_the_effect"_key},
        {21, "clear effect", "money_log_remove_effect"_key},
        {22, "clear stats studio", "money_log_cleared_studio_statistics"_key},
        {23, "moder accept", "money_log_checked_the_camera"_key},
        {24, "add descr", "money_log_added_the_description"_key},
        {25, "add moder candidate", "money_log_nominated_to_police"_key},
        {26, "buy fame", "money_log_bought_the_fame"_key, ActionTable::Blank},
        {27, "buy rec", "money_log_bought_the_reputation"_key, ActionTable::Blank},
        {28, "appen rec", "money_log_recommended"_key},
        {29, "search", "money_log_search"_key, ActionTable::Blank},
        {30, "send mail", "money_log_send_a_message"_key},
        {31, "change nick", "money_log_change_nickname"_key, ActionTable::Blank},
        {32, "send penalty", "money_log_punished"_key},
        {33, "add penalty", "money_log_got_punish_from"_key, ActionTable::Blank},
        {34, "send plus 5", "money_log_rate_the_five_plus"_key},
        {35, "add plus 5", "money_log_got_the_five_plus"_key},
        {36, "out ban", "money_log_get_unbanned"_key},
        {37, "sendPresent", "money_log_sent_a_gift"_key},
        {38, "addPresent", "money_log_got_gift_from"_key},
        {39, "send quest", "money_log_move_to_category"_key, ActionTable::Blank},
        {40, "sell studio", "money_log_sold_the_studio"_key},
        {41, "buy studio", "money_log_bought_a_studio"_key},
        {42, "send police msg", "money_log_complained_to_police"_key},
        {43, "send msg force", "money_log_urgent_message"_key},
        {44, "send msg all chat", "money_log_sent_message_to_all_chats"_key},
        {45, "ban camera", "money_log_banned_the_camera"_key},
        {46, "unban", "money_log_unban"_key},
        {47, "ban", "money_log_banned"_key},
        {48, "trans pay", "money_log_reward_for_minute_of_translation"_key},
        {49, "get wages", "money_log_got_salary"_key},
        {50, "get wages legion", "money_log_got_salary_in_studio"_key},
        {51, "pay wages legion", "money_log_paid_salary"_key},
        {52, "lock", "money_log_closed_the_room"_key},
        {53, "buy nick", "money_log_change_the_nickname"_key, ActionTable::Blank},
        {54, "buy game", "money_log_bought_the_game"_key, ActionTable::Blank},
        {55, "sell present", "money_log_sold_the_gift"_key},
        {56, "change legion title", "money_log_change_studio_name"_key, ActionTable::Blank},
        {57, "change legion logo", "money_log_change_studio_logo"_key, ActionTable::Blank},
        {58, "remove queen candidate", "money_log_removed_candidate_in_king"_key},
        {59, "stake to queen", "money_log_set_the_bet_to_king"_key},
        {60, "prize win queen", "money_log_prize_for_participation"_key},
        {61, "prize win me queen", "money_log_prize_for_kings_election_win"_key},
        {63, "stake in casino", "money_log_bet_in_casino_to"_key},
        {64, "removeStakeInCasino", "money_log_removed_casino_bet"_key},
        {65, "win casino", "money_log_won_in_casino"_key},
        {66, "win vic", "money_log_won_in_quize"_key},
        {67, "game search", "money_log_found_the_treasure"_key},
        {68, "change_lt", "money_log_change_the_notice_in_studio"_key},
        {69, "got offers money", "money_log_got_offers_money"_key},
        {70, "ban photo", "money_log_banned_photo"_key},
        {71, "unban photo", "money_log_unbanned_photo"_key},
        {72, u"штраф за отправку сообщения \"Пай мальчиком\""_s},
    };
}
