#pragma once

#include "platform/Observable.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The header of a section of the channel grid.
class CamsPartModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An item of the channel grid")
    OBSERVABLE(int, code, setCode)
    OBSERVABLE(QString, title, setTitle)
    /// The name of a built-in picture.
    OBSERVABLE(QString, icon, setIcon)

public:
    CamsPartModel(int code, QString title, QString icon)
        : m_code(code)
        , m_title(std::move(title))
        , m_icon(std::move(icon))
    {
    }
};
