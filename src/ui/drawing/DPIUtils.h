#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Converts physical lengths to pixels of the screen at hand.
class DPIUtils : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// Unrounded, at the device's density class.
    Q_INVOKABLE static double mmToPx(double millimetres);
};
