#pragma once

#include "platform/Observable.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// An arrow to another page of the channel grid.
class CamArrowModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An item of the channel grid")
    /// The name of a built-in picture; without one a plain chevron is drawn.
    OBSERVABLE(QString, icon, setIcon)
    OBSERVABLE(int, toPage, setToPage)
    OBSERVABLE(bool, isUp, setIsUp)

public:
    CamArrowModel(QString icon, bool isUp)
        : m_icon(std::move(icon))
        , m_isUp(isUp)
    {
    }
};
