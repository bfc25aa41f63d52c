#include "ui/drawing/BitmapImageScale.h"

#include "ui/drawing/ScaleBitmap.h"

#include <QQmlFile>

BitmapImageScale::BitmapImageScale(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    connect(this, &BitmapImageScale::sourceChanged, this, &BitmapImageScale::loadPicture);
}

void BitmapImageScale::paint(QPainter *painter)
{
    if (!m_picture.isNull())
        ScaleBitmap::draw(m_picture, *painter, size(), {s9X(), s9Y(), s9W(), s9H()});
}

void BitmapImageScale::loadPicture()
{
    m_picture = source().isEmpty() ? QImage() : QImage(QQmlFile::urlToLocalFileOrQrc(source()));
    update();
}

#include "moc_BitmapImageScale.cpp"
