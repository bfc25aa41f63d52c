#include "economy/log/LogLine.h"

#include "chat/QXChatRoom.h"
#include "economy/log/ActionTable.h"
#include "economy/log/LogText.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb balanceColor = 0xB23F00;
constexpr QRgb gainColor = 0x336600;
constexpr QRgb lossColor = 0xCC0000;

/// In the order of LogLine::Unit.
const std::array<RichPicture, 5> icons{{
    {u"point_18x18"_s, 5},
    {u"megaphone_16x16"_s, 3},
    {u"real_18x18"_s, 5},
    {u"thumb_up"_s, 2},
    {u"pet_chat_icon"_s, 2},
}};

} // namespace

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
        if (!pending.isEmpty())
            m_paragraph.addSpan(m_replacer.decode(std::exchange(pending, {})), color);
    };

    for (const QStringView word : text.tokenize(u' ')) {
        const std::optional<LogText::Reference> reference = LogText::reference(word);
        if (const QXUserPtr user = reference ? m_users.value(reference->id.toString()) : nullptr) {
            flush();
            QXChatRoom::addNick(m_paragraph, *user);
            pending = afterNick(reference->tail);
        } else {
            pending.append(word).append(u' ');
        }
    }
    flush();
}

void LogLine::addBalance(Unit unit, QStringView value)
{
    addIcon(unit);
    addText(u" "_s.append(value), balanceColor);
}

void LogLine::addDelta(Unit unit, QStringView value)
{
    addIcon(unit);
    if (LogText::number(value).value_or(0) > 0)
        addText(u" +"_s.append(value), gainColor);
    else
        addText(u" "_s.append(value), lossColor);
}

void LogLine::addIcon(Unit unit)
{
    m_paragraph.addPicture(icons.at(unit).name, icons.at(unit).offset);
}

QString LogLine::afterNick(QStringView tail) const
{
    if (m_spacing == NickSpacing::Close)
        return tail.toString() + u' ';
    return tail.isEmpty() ? u"  "_s : u"  %1 "_s.arg(tail);
}
