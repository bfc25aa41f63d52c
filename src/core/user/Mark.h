/*
 * Holds a note as observable properties of an object that QML can use but not create.
 */
#pragma once

#include "core/user/QXUserPtr.h"
#include "platform/Observable.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Gives the moc output the full QXUser type without including its header here.
Q_MOC_INCLUDE("core/user/QXUser.h")

class Value;

/// A note that somebody attached to a user.
class Mark : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes from the server")

    OBSERVABLE(QString, text, setText)
    OBSERVABLE_SHARED(QXUser, user, setUser)
    OBSERVABLE(QString, fromId, setFromId)

public:
    static std::shared_ptr<Mark> createFromFMS(const Value &record);
};
