/*
 * Turns the raw lines of a log into paragraphs. The ids gathered by idsIn come back to draw as
 * user records, which become the lookup table for the nicks. A line with a time stamp goes on to
 * the subclass's drawFields, and any other is printed whole.
 */
#include "economy/log/ActionLogPage.h"

#include "core/user/QXUser.h"
#include "economy/log/LogText.h"
#include "rtmp/Value.h"

ActionLogPage::ActionLogPage(QXUserPtr user, QString logType, ActionTable replacer, LogLine::NickSpacing spacing)
    : LogPage(std::move(user), std::move(logType))
    , m_replacer(std::move(replacer))
    , m_spacing(spacing)
{
}

// An id that occurs twice is listed twice; LogPage merges them by using the ids as keys.
QStringList ActionLogPage::idsIn(const QString &line) const
{
    QStringList ids;
    LogText::forEachWord(line, [&ids](QStringView word, QChar) {
        if (const auto reference = LogText::reference(word))
            ids.append(reference->id.toString());
    });
    return ids;
}

std::vector<RichParagraph> ActionLogPage::draw(const Value &userRecords) const
{
    LogLine::Users users;
    for (const Value::Entry &entry : userRecords.entries()) {
        // An entry that is not a record leaves its user unknown, so the reference stays as
        // written.
        if (entry.value.isRecord())
            users.insert(entry.key, QXUser::createFromFMS(entry.value));
    }

    std::vector<RichParagraph> paragraphs;
    paragraphs.reserve(list().size());
    for (const QString &text : list())
        paragraphs.push_back(drawLine(text, users));
    return paragraphs;
}

RichParagraph ActionLogPage::drawLine(const QString &text, const LogLine::Users &users) const
{
    LogLine line(users, m_replacer, m_spacing);
    // Splitting yields at least one field even for an empty line, so takeFirst has something to
    // take.
    QStringList fields = text.split(u'\t');
    if (const std::optional<QString> date = LogText::date(fields.takeFirst())) {
        line.addText(*date);
        drawFields(line, fields);
    } else {
        line.addText(text);
    }
    return line.take();
}
