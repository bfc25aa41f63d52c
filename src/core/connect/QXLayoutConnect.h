#pragma once

#include "platform/Observable.h"

#include <QtQml/qqmlregistration.h>

/// The connection screen: one line that says why the main layout is not shown, and whether the client is still on its
/// way to the server.
class QXLayoutConnect : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the application")

    OBSERVABLE(QString, title, setTitle)
    /// The screen's indicator turns only while an attempt to connect is under way or waited for.
    OBSERVABLE(bool, isConnecting, setIsConnecting, true)

public:
    /// The title for entering that instance of the chat server, or none for an unknown one.
    static QString getInstanceTitle(const QString &instance);
};
