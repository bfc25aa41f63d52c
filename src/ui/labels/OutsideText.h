#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// For labels that put outside text, such as a nick or a title, among texts of their own.
class OutsideText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The text, unable to reorder what stands around it.
    Q_INVOKABLE static QString isolated(const QString &text);
};
