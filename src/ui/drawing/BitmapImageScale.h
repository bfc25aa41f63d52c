#pragma once

#include "platform/Observable.h"

#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>

/// Draws an embedded picture stretched to its own size by `ScaleBitmap`. A change of the grid alone shows at the next
/// change of the size or the source.
class BitmapImageScale : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    OBSERVABLE(QUrl, source, setSource)
    OBSERVABLE(int, s9X, setS9X)
    OBSERVABLE(int, s9Y, setS9Y)
    OBSERVABLE(int, s9W, setS9W, 3)
    OBSERVABLE(int, s9H, setS9H, 3)

public:
    explicit BitmapImageScale(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    void loadPicture();

    QImage m_picture;
};
