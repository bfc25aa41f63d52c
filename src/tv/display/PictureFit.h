#pragma once

#include "platform/Observable.h"

#include <QRectF>
#include <QtQml/qqmlregistration.h>

/// Where the picture lies in the video box: centred, fitted in one direction and enlarged by the user's zoom.
class PictureFit : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QRectF rect READ rect NOTIFY rectChanged)

    OBSERVABLE(QSizeF, boxSize, setBoxSize)
    /// Empty while there is no picture.
    OBSERVABLE(QSizeF, videoSize, setVideoSize)
    OBSERVABLE(double, scale, setScale, 1.2)
    /// A zoom has happened since the last tap; the finger that ends a pinch lifts with a tap that is not meant.
    OBSERVABLE(bool, isScaled, setIsScaled)

public:
    PictureFit();

    QRectF rect() const;
    /// One step of a pinch, by a factor relative to the step before.
    void pinch(double factor);

Q_SIGNALS:
    void rectChanged();
};
