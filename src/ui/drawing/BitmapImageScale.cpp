/*
 * Paints a picture through nine-slice scaling. `loadPicture` keeps the decoded image in
 * `m_picture`, and `paint` only draws that, so whatever affects the choice of image has to lead
 * back to `loadPicture`: a new source, a new window or a new pixel ratio.
 */
#include "ui/drawing/BitmapImageScale.h"

#include "ui/Assets.h"
#include "ui/drawing/ScaleBitmap.h"

#include <QQmlFile>
#include <QQuickWindow>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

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

void BitmapImageScale::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickPaintedItem::itemChange(change, data);
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged)
        loadPicture();
}

void BitmapImageScale::loadPicture()
{
    // A built-in picture comes in the form that is sharp on this screen.
    static const QRegularExpression builtIn(u"^:/pictures/(.+)\\.png$"_s);
    // Turns a "qrc:/" URL into the ":/" form that the pattern expects.
    const QString path = QQmlFile::urlToLocalFileOrQrc(source());
    // Before the item has a window the ratio is taken as 1; entering a scene loads the picture
    // again.
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1;
    // ":/pictures/box.png" yields the name "box"; other paths are loaded as they stand.
    if (const QRegularExpressionMatch match = builtIn.match(path); match.hasMatch())
        m_picture = Assets::image(match.captured(1), ratio);
    else
        m_picture = path.isEmpty() ? QImage() : QImage(path);
    update();
}

#include "moc_BitmapImageScale.cpp"
