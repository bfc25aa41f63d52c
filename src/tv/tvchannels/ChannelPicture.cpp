/*
 * Loads the picture for the current channel id and paints it, cropped to the item's proportions,
 * as the brush of a rounded rectangle. A change of id drops the old picture and asks for the new
 * one; a change of radius or greyness only repaints.
 */
#include "tv/tvchannels/ChannelPicture.h"

#include "core/QX.h"
#include "utils/BitmapLoaderManager.h"

#include <QPainter>

ChannelPicture::ChannelPicture(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &ChannelPicture::channelIdChanged, this, &ChannelPicture::load);
    connect(this, &ChannelPicture::radiusChanged, this, [this] { update(); });
    connect(this, &ChannelPicture::isGreyChanged, this, [this] { update(); });
}

void ChannelPicture::paint(QPainter *painter)
{
    if (!isLoaded())
        return;

    // Cropped first, so that a picture of odd proportions is not blown up as a whole.
    const qreal ratio = painter->deviceTransform().m11();
    // Works in device pixels to stay sharp: an item of 100 by 50 at ratio 2 needs 200 by 100. At
    // least one pixel is kept each way.
    const QSize pixels = (size() * ratio).toSize().expandedTo({1, 1});
    // The largest area of the item's shape that fits the picture: for 200 by 100 pixels and a 300
    // by 300 picture it is 300 by 150, taken from the centre.
    QRect crop({}, pixels.scaled(m_bitmap.size(), Qt::KeepAspectRatio).expandedTo({1, 1}));
    crop.moveCenter(m_bitmap.rect().center());
    QImage fitted = m_bitmap.copy(crop).scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (isGrey())
        fitted.convertTo(QImage::Format_Grayscale8);

    QBrush brush(fitted);
    // The painter draws in logical units, so the brush is shrunk back by the same ratio.
    brush.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawRoundedRect(boundingRect(), radius(), radius());
}

void ChannelPicture::load()
{
    BitmapLoaderManager &pictures = QX::app().pictures();
    // Releases the previous id while remembering the new one, so each load is matched by an
    // unload.
    pictures.unloadChannel(std::exchange(m_askedId, channelId()), this);
    setBitmap({});
    if (!m_askedId.isEmpty())
        pictures.loadChannel(m_askedId, this, [this](const QImage &picture) { setBitmap(picture); });
}

void ChannelPicture::setBitmap(const QImage &bitmap)
{
    const bool wasLoaded = isLoaded();
    m_bitmap = bitmap;
    update();
    // Replacing one loaded picture with another repaints without a signal.
    if (wasLoaded != isLoaded())
        Q_EMIT isLoadedChanged();
}

#include "moc_ChannelPicture.cpp"
