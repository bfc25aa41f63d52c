#pragma once

#include "core/user/QXUserPtr.h"
#include "platform/Observable.h"
#include "ui/richtext/RichFlow.h"

#include <QHash>

class Value;
struct QXChatMessage;

/// One chat room: its members and its latest lines. It decides who may see and delete a line. Its static
/// operations, defined under rendering/, draw messages and nicks for the mail reader and the logs as well.
class QXChatRoom : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rooms are opened by the server")
    Q_PROPERTY(QString id READ id CONSTANT)

    OBSERVABLE(QString, title, setTitle)
    /// The number of members as the server reports it.
    OBSERVABLE(int, count, setCount)
    /// The quiz questions that are open.
    OBSERVABLE(int, questCount, setQuestCount)

public:
    using Users = QHash<QString, QXUserPtr>;

    static constexpr size_t maxLines = 100;
    /// Far more than a crowded room of the service holds. Of more, the list keeps those it was told of first, and
    /// another comes in as one of them leaves; the count stays the server's.
    static constexpr qsizetype maxUsers = 10'000;

    QXChatRoom(QString id, const QString &title);

    /// Takes the room back from the buffer of closed rooms if it is there, and adds the history it has not seen.
    static std::shared_ptr<QXChatRoom> createFromFMS(const Value &record, const Value &users);

    const QString &id() const { return m_id; }
    double lastTime() const { return m_lastTime; }
    RichFlow &flow() { return m_flow; }

    /// The members by id; the signed-in user is never among them.
    const Users &users() const { return m_users; }
    void addUsersFromFMS(const Value &users);
    void addUserFromFMS(const Value &record);
    void removeUser(const QString &userId);

    /// Null for a private line that the signed-in user may not see.
    RichParagraphPtr addMessage(const QXChatMessage &message);
    /// Marks a line as the signed-in user's own copy of what was sent. Should a later history bring the server's
    /// version of it, the copy gives way.
    void noteLocalCopy(const RichParagraphPtr &paragraph, const QString &sentText);
    bool isExistMessage(const QString &paragraphId) const;
    /// Leaves a notice of who removed the line in its place.
    void removeMessage(const QString &paragraphId, const QXUser &byUser);

    /// Brings the age spans up to date.
    void onShow();

    static RichParagraph getParagraphFromMessage(const QXChatMessage &message, bool drawnAsPrivate = false);
    /// Appends the message as `getParagraphFromMessage` draws it to a paragraph that keeps a limit of its own.
    static void drawMessage(RichParagraph &paragraph, const QXChatMessage &message, bool drawnAsPrivate = false);
    static RichLink getUserLink(const QXUser &user);
    static void addNick(RichParagraph &paragraph, const QXUser &user);
    /// Appends the text with its emoticons and channel links.
    static void createBaseText(RichParagraph &paragraph, const QString &text, QRgb color);
    static QString getPenaltyStr(int penaltyType, const QString &targetId, int fame);
    static void onClickClearEffect();

    static RichPicture getAnonimIcon();
    static std::optional<RichPicture> getStateIcon(const QXUser &user);
    static RichPicture getPetIcon();
    static RichPicture getQueenIcon();
    static RichPicture getKingIcon();
    static RichPicture getModerIcon(const QString &userId);

Q_SIGNALS:
    void userAdded(const QXUserPtr &user);
    void userRemoved(const QXUserPtr &user);
    void usersReplaced();

private:
    struct LocalCopy {
        RichParagraphPtr::weak_type paragraph;
        QString sentText;
    };

    void addFromHistory(const Value &line);
    /// Returns the user if the record adds one.
    QXUserPtr importUser(const Value &record);

    QString m_id;
    double m_lastTime = 0;
    RichFlow m_flow{this};
    /// The newest first.
    QList<LocalCopy> m_localCopies;
    Users m_users;
};
