/*
 * Builds one paragraph from spans of text, nicks and icons. The add methods for amounts draw an
 * icon and pass the signed, coloured value to addText, which puts in the nicks and has the
 * replacer word the actions. Spans appear in the order of the calls.
 */
#include "economy/log/LogLine.h"

#include "chat/QXChatRoom.h"
#include "economy/log/ActionTable.h"
#include "economy/log/LogText.h"

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb balanceColor = 0xB23F00;
constexpr QRgb gainColor = 0x336600;
constexpr QRgb lossColor = 0xCC0000;

} // namespace

// Users and replacer are kept by reference and must outlive the line.
LogLine::LogLine(const Users &users, const ActionTable &replacer, NickSpacing spacing)
    : m_users(users)
    , m_replacer(replacer)
    , m_spacing(spacing)
{
}

void LogLine::addText(QStringView text, QRgb color)
{
    QString pending;
    pending.reserve(text.size() + 1);
    const auto flush = [&] {
        // Each stretch between nicks is decoded by itself, so it can word one action of its own,
        // but a phrase split by a nick is not found.
        if (!pending.isEmpty())
            m_paragraph.addSpan(m_replacer.decodeActions(std::exchange(pending, {})), color);
    };

    LogText::forEachWord(text, [&](QStringView word, QChar separator) {
        const std::optional<LogText::Reference> reference = LogText::reference(word);
        // An unknown id gives a null pointer, and the word then goes into the plain text below.
        if (const QXUserPtr user = reference ? m_users.value(reference->id.toString()) : nullptr) {
            flush();
            QXChatRoom::addNick(m_paragraph, *user);
            pending = afterNick(reference->tail);
            // afterNick ends in a blank, which gives way to the real separator, so a tab after a
            // nick is kept. The text is never empty here.
            pending.back() = separator;
        } else {
            pending.append(word).append(separator);
        }
    });
    flush();
}

void LogLine::addMoney(QStringView value, Amount amount)
{
    addIcon(u"point_18x18"_s, 5);
    addValue(value, amount);
}

void LogLine::addFame(QStringView value, Amount amount)
{
    addIcon(u"megaphone_16x16"_s, 3);
    addValue(value, amount);
}

void LogLine::addReals(QStringView value, Amount amount)
{
    addIcon(u"real_18x18"_s, 5);
    addValue(value, amount);
}

void LogLine::addRecs(QStringView value, Amount amount)
{
    addIcon(u"thumb_up"_s);
    addValue(value, amount);
}

void LogLine::addPets(QStringView value, Amount amount)
{
    addIcon(u"pet_chat_icon"_s);
    addValue(value, amount);
}

void LogLine::addIcon(QString name, int offset)
{
    m_paragraph.addPicture({.name = std::move(name), .offset = offset, .isLabel = true});
}

void LogLine::addValue(QStringView value, Amount amount)
{
    // The leading blank sets the value off from its icon. As a delta, "5" becomes " +5" in green
    // and "-5" stays " -5" in red; zero and anything that is not a number are red too.
    if (amount == Balance)
        addText(u" "_s.append(value), balanceColor);
    else if (LogText::number(value).value_or(0) > 0)
        addText(u" +"_s.append(value), gainColor);
    else
        addText(u" "_s.append(value), lossColor);
}

QString LogLine::afterNick(QStringView tail) const
{
    // For a tail of "," this gives ", " when close and "  , " when wide.
    if (m_spacing == NickSpacing::Close)
        return tail.toString() + u' ';
    return tail.isEmpty() ? u"  "_s : u"  %1 "_s.arg(tail);
}
