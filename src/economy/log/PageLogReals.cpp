/*
 * Draws the entries of a user's reals log, giving the base page a table of numbered actions and
 * reading each entry's amounts from its end.
 */
#include "economy/log/PageLogReals.h"

#include "economy/log/LogType.h"

PageLogReals::PageLogReals(QXUserPtr user)
    : ActionLogPage(std::move(user), LogType::REALS, getReplacer())
{
}

void PageLogReals::drawFields(LogLine &line, const QStringList &fields) const
{
    // The change and the balance are the last two fields, so tabs within the action's text do no
    // harm: of five fields, the first three are joined again and the other two are amounts.
    const qsizetype actionFields = fields.size() - 2;
    if (actionFields < 0) {
        // With fewer than two fields there are no amounts to read.
        line.addText(fields.value(0));
        return;
    }
    line.addText(fields.first(actionFields).join(u'\t'));
    line.addReals(fields.at(actionFields), LogLine::Delta);
    line.addReals(fields.last(), LogLine::Balance);
}

ActionTable PageLogReals::getReplacer()
{
    return {
        {1, "add pay request", "claim_to_withdrawal_of_funds_to_the_account"_key, ActionTable::Blank},
        {2, "cancel pay req", "claim_cancel"_key, ActionTable::Blank},
        {3, "send reals to", "send_reals_to"_key, ActionTable::Blank},
        {4, "add reals from", "gets_reals_from"_key, ActionTable::Blank},
        {5, "reals to money", "change_reals_to_coins"_key, ActionTable::Blank},
        {6, "pay start trans", "payed_start_of_translation"_key},
        {7, "pay real trans", "payed_minute_of_watching"_key},
        {8, "pay in minute", "get_for_minute_of_translation"_key},
        {9, "pay me start trans", "get_for_translation_start_from"_key},
    };
}
