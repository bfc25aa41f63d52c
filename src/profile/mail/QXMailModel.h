#pragma once

#include "core/user/QXUser.h"

/// One letter. Its row in the mail box and the popup that reads it share the same object.
class QXMailModel : public QObject, public std::enable_shared_from_this<QXMailModel>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes from the server")
    OBSERVABLE(QString, id, setId)
    /// The other party, to whom a reply goes. A guest when the server names nobody.
    OBSERVABLE_SHARED(QXUser, user, setUser)
    OBSERVABLE(QString, message, setMessage)
    OBSERVABLE(QString, title, setTitle)
    /// Milliseconds since the epoch; 0 when unknown.
    OBSERVABLE(double, timestamp, setTimestamp)
    OBSERVABLE(bool, isRead, setIsRead)
    /// The signed-in user sent it.
    OBSERVABLE(bool, isMe, setIsMe)
    Q_PROPERTY(QString date READ date NOTIFY timestampChanged)

public:
    /// Far beyond what a person types, and short enough to lay out at once; what the server sends beyond is cut and
    /// marked. A title is made of at most fifty characters.
    static constexpr qsizetype maxMessageLength = 20000;
    static constexpr qsizetype maxTitleLength = 200;

    /// Without an `id` the letter takes the record's own.
    static std::shared_ptr<QXMailModel> createFromFMS(const Value &record, const QString &id = {});
    void importFMS(const Value &record, const QString &id = {});

    /// "05.03 09:07", or empty when the time is unknown.
    QString date() const;
    /// The word that stands before the other party's nick.
    Q_INVOKABLE static QString getPrefix(bool isMe);
};
