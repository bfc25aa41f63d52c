/*
 * Draws a payout entry as one text, its fields joined by tabs, without an action table.
 */
#include "economy/log/PageLogRealsOut.h"

#include "economy/log/LogType.h"

PageLogRealsOut::PageLogRealsOut(QXUserPtr user)
    : ActionLogPage(std::move(user), LogType::REALS_OUT, {})
{
}

void PageLogRealsOut::drawFields(LogLine &line, const QStringList &fields) const
{
    line.addText(fields.join(u'\t'));
}
