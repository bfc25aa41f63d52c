/*
 * Draws the sign-in log: narrows down which words count as user ids and prints the fields after
 * the date as they come.
 */
#include "economy/log/PageLogLogin.h"

#include "economy/log/LogText.h"
#include "economy/log/LogType.h"
#include "utils/WordUtils.h"

PageLogLogin::PageLogLogin(QXUserPtr user)
    : ActionLogPage(std::move(user), LogType::LOGINS, getReplacer())
{
}

ActionTable PageLogLogin::getReplacer()
{
    return {{1, "clon", "entered_as_clone"_key, ActionTable::Blank}};
}

QStringList PageLogLogin::idsIn(const QString &line) const
{
    QStringList ids = ActionLogPage::idsIn(line);
    // Drops ids of which the pattern does not leave the full 32 characters, so they are not asked
    // for.
    ids.removeIf([](const QString &id) { return WordUtils::applyPattern(id, u"0-9a-f").size() != LogText::idLength; });
    return ids;
}

void PageLogLogin::drawFields(LogLine &line, const QStringList &fields) const
{
    // The tab in front separates the fields from the date.
    line.addText(u'\t' + fields.join(u'\t'));
}
