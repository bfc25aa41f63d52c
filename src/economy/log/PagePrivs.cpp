#include "economy/log/PagePrivs.h"

#include "chat/QXChatMessage.h"
#include "chat/QXChatRoom.h"
#include "core/QX.h"
#include "core/user/QXUser.h"
#include "economy/log/LogText.h"
#include "economy/log/LogType.h"
#include "economy/log/PopUpPrivsClearAccept.h"
#include "ui/popup/QXPopuper.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype stampLength = 13;

/// One message of the log, whichever of the four forms it was written in.
struct Entry {
    /// The log's owner wrote it.
    bool isOutgoing = false;
    QString otherId;
    QString address;
    QString stamp;
    QString text;
};

/// `party` is the other user's id, after a ">" if the message went to them. In the short forms the time stamp follows.
Entry entryWith(QString party, QString address, const std::optional<QString> &stamp, QString text)
{
    const bool isOutgoing = party.startsWith(u'>');
    if (isOutgoing)
        party.remove(0, 1);
    return {isOutgoing, party.left(LogText::idLength), std::move(address),
            stamp.value_or(party.mid(LogText::idLength, stampLength)), std::move(text)};
}

Entry readEntry(const QString &line)
{
    const QStringList fields = line.split(u'\t');
    switch (fields.size()) {
    case 1:
    case 2:
        return entryWith(fields[0], {}, std::nullopt, fields.value(1));
    case 3:
        return entryWith(fields[1], fields[0], std::nullopt, fields[2]);
    case 4:
        return entryWith(fields[1], fields[0], fields[2], fields[3]);
    default:
        return entryWith(fields[0], fields[1], fields[3], fields.sliced(4).join(u' '));
    }
}

RichParagraph drawEntry(const Entry &entry, const QXUserPtr &owner, const QXUserPtr &other)
{
    const std::optional<QString> date = LogText::date(entry.stamp);
    QXChatMessage message(entry.isOutgoing ? owner : other, date ? u"  %1   %2"_s.arg(*date, entry.text) : entry.text);
    message.to = entry.isOutgoing ? other : owner;
    message.ip = entry.address;
    message.isPriv = true;
    return QXChatRoom::getParagraphFromMessage(message, true);
}

} // namespace

PagePrivs::PagePrivs(QXUserPtr user)
    : LogPage(std::move(user), LogType::PRIVS)
{
}

bool PagePrivs::canClear() const
{
    return QX::app().isMe(user().id());
}

void PagePrivs::askToClear()
{
    QX::app().popuper().open<PopUpPrivsClearAccept>();
}

QStringList PagePrivs::idsIn(const QString &line) const
{
    static const QRegularExpression id(u"[a-z0-9]{%1}"_s.arg(LogText::idLength));
    return id.match(line).capturedTexts();
}

std::vector<RichParagraph> PagePrivs::draw(const Value &userRecords) const
{
    QHash<QString, QXUserPtr> users;
    // The chat draws no text for a recipient who is away, so the drawing has copies that are all online.
    const auto add = [&users](const QXUserPtr &copy) {
        copy->setOnline(true);
        users.insert(copy->id(), copy);
    };
    for (const Value &record : userRecords.values()) {
        if (record.isRecord())
            add(QXUser::createFromFMS(record));
    }
    const QXUserPtr owner = user().clone();
    add(owner);

    std::vector<RichParagraph> paragraphs;
    for (const QString &line : list()) {
        const Entry entry = readEntry(line);
        if (const QXUserPtr other = users.value(entry.otherId))
            paragraphs.push_back(drawEntry(entry, owner, other));
    }
    return paragraphs;
}

#include "moc_PagePrivs.cpp"
