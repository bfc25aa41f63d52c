#pragma once

#include "platform/Observable.h"
#include "platform/TextKey.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// One kind of present.
class QXPresentSlot : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the present table")

    OBSERVABLE(QString, id, setId)
    OBSERVABLE(QString, title, setTitle)
    /// The names of the large picture and of the one that fits a chat line.
    OBSERVABLE(QString, icon, setIcon)
    OBSERVABLE(QString, miniIcon, setMiniIcon)
    OBSERVABLE(int, price, setPrice)
    /// The shop does not offer it, but whoever has one still sees it.
    OBSERVABLE(bool, off, setOff)

public:
    using QObject::QObject;

    TextKey titleResKey;
};
