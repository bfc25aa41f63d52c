#pragma once

#include "chat/menu/QXAction.h"
#include "platform/Observable.h"
#include "platform/TextKey.h"

#include <QtQml/qqmlregistration.h>

#include <optional>

/// One row of the action menu on a user.
class QXActionMenuItem : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the action menu")
    Q_PROPERTY(QString title READ title CONSTANT)
    /// The name of a picture.
    OBSERVABLE(QString, icon, setIcon)
    OBSERVABLE(bool, showed, setShowed, true)

public:
    explicit QXActionMenuItem(TextKey titleKey, std::optional<QXAction> action = {});

    const TextKey &titleKey() const { return m_titleKey; }
    QString title() const;
    /// None for a fixed row.
    std::optional<QXAction> action() const { return m_action; }

Q_SIGNALS:
    void clicked();

private:
    TextKey m_titleKey;
    std::optional<QXAction> m_action;
};
