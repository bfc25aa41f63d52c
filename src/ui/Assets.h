#pragma once

#include <QImage>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/// The pictures that are built into the client, by the names they have in resources/pictures/manifest.txt.
/// Asking for a picture that does not exist gives an empty result and a warning; an empty name means "no picture".
class Assets : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static bool contains(const QString &name);

    /// The source for an Image, which picks the form that suits the screen's density by itself.
    Q_INVOKABLE static QUrl url(const QString &name);

    /// In device-independent pixels.
    Q_INVOKABLE static QSize size(const QString &name);

    /// The smallest form that is sharp at the given ratio, marked with its own ratio.
    static QImage image(const QString &name, qreal devicePixelRatio = 1);
};
