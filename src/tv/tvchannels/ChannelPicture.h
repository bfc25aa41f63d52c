#pragma once

#include "platform/Observable.h"

#include <QImage>
#include <QQuickPaintedItem>

/// Fetches a channel's picture and fills its rounded rectangle with it. It is transparent until the picture has come.
class ChannelPicture : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY isLoadedChanged)
    OBSERVABLE(QString, channelId, setChannelId)
    OBSERVABLE(qreal, radius, setRadius, 0)
    /// Drains the picture of its colours.
    OBSERVABLE(bool, isGrey, setIsGrey)

public:
    explicit ChannelPicture(QQuickItem *parent = nullptr);

    bool isLoaded() const { return !m_bitmap.isNull(); }
    void paint(QPainter *painter) override;

Q_SIGNALS:
    void isLoadedChanged();

private:
    void load();
    void setBitmap(const QImage &bitmap);

    QString m_askedId;
    QImage m_bitmap;
};
