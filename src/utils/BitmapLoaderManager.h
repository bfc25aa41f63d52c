#pragma once

#include "utils/BitmapLoader.h"
#include "utils/QueueHash.h"

#include <map>
#include <memory>

/// Fetches remote pictures for the views: one transfer for all who ask for an address, and a cache of recent ones.
/// A callback runs at once for a cached picture, and never when the transfer fails or its subscriber is destroyed.
class BitmapLoaderManager
{
public:
    using Callback = BitmapLoader::Callback;

    /// Where the channels' pictures are.
    struct Site {
        /// Ends with a slash.
        QString baseAddress;
        QString language;
        bool localTest = false;
    };

    explicit BitmapLoaderManager(Site site);

    void load(const QString &address, QObject *subscriber, Callback callback);
    /// The transfer goes on without the subscriber.
    void unload(const QString &address, const QObject *subscriber);

    void loadChannel(const QString &channelId, QObject *subscriber, Callback callback);
    void unloadChannel(const QString &channelId, const QObject *subscriber);

    // These two load only in a local-test build.
    void loadImage(const QString &name, QObject *subscriber, Callback callback);
    void loadUserPhoto(const QString &address, QObject *subscriber, Callback callback);

private:
    /// None for a language that has no edition.
    QString channelAddress(const QString &channelId) const;
    void onLoadEnd(const QString &address, const QImage &picture);

    Site m_site;
    QueueHash<QImage> m_loadeds;
    std::map<QString, std::unique_ptr<BitmapLoader>> m_loadings;
};
