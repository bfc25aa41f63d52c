#pragma once

#include "platform/Clock.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <vector>

/// The transfer of one picture, tried again after growing waits, and the subscribers who wait for it.
class BitmapLoader : public QObject
{
public:
    using Callback = std::function<void(const QImage &picture)>;

    /// Starts the transfer. `onEnd` runs once, with a null picture after the last failure, and may destroy the loader.
    BitmapLoader(QUrl address, Callback onEnd);

    /// A subscriber has one callback: another one replaces it.
    void subscribe(QObject *subscriber, Callback callback);
    void unsubscribe(const QObject *subscriber);
    /// Calls each subscriber that still exists.
    void deliver(const QImage &picture);

private:
    struct Subscription {
        QPointer<QObject> subscriber;
        Callback callback;
    };

    void fetch();
    void onAnswer(const QImage &picture);

    QUrl m_address;
    Callback m_onEnd;
    std::vector<Subscription> m_callbacks;
    int m_loadCount = 0;
    TimerHandle m_retry;
};
