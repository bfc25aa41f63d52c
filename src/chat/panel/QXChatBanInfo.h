#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QXUser;

/// The bar above the chat that tells a banned user who banned them and for how long, and offers the way out.
class QXChatBanInfo : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the chat panel")

public:
    using QObject::QObject;

    Q_INVOKABLE static QString getBanText(int seconds, QXUser *banningUser);
    Q_INVOKABLE static void showOutBan();
};
