/*
 * Answers picture requests from the cache, or else joins them to a running transfer or starts one.
 * `m_loadeds` and `m_loadings` share their key, the address as the caller wrote it, before it is
 * resolved against the site. `onLoadEnd` moves an address from the second to the first. The
 * channel, image and photo methods just build or filter addresses for `load` and `unload`.
 */
#include "utils/BitmapLoaderManager.h"

#include "platform/LocaleIDs.h"

using namespace Qt::StringLiterals;

namespace {

// Encodes slashes as well, so that the name stays a single segment: "a b/c" becomes "a%20b%2Fc".
QString pathSegment(const QString &name)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(name));
}

} // namespace

BitmapLoaderManager::BitmapLoaderManager(Site site)
    : m_site(std::move(site))
{
}

void BitmapLoaderManager::load(const QString &address, QObject *subscriber, Callback callback)
{
    if (const std::optional<QImage> cached = m_loadeds.getItem(address)) {
        // Reading does not prolong the stay in the cache, so storing the picture again does.
        m_loadeds.addItem(address, *cached);
        callback(*cached);
        return;
    }
    // Creates an empty entry for a new address, which the next lines fill.
    std::unique_ptr<BitmapLoader> &loader = m_loadings[address];
    if (!loader) {
        loader =
            std::make_unique<BitmapLoader>(QUrl(m_site.baseAddress).resolved(QUrl(address)),
                                           [this, address](const QImage &picture) { onLoadEnd(address, picture); });
    }
    loader->subscribe(subscriber, std::move(callback));
}

void BitmapLoaderManager::unload(const QString &address, const QObject *subscriber)
{
    if (const auto found = m_loadings.find(address); found != m_loadings.end())
        found->second->unsubscribe(subscriber);
}

void BitmapLoaderManager::loadChannel(const QString &channelId, QObject *subscriber, Callback callback)
{
    // Without an address nothing is loaded and the callback never runs.
    if (const QString address = channelAddress(channelId); !address.isNull())
        load(address, subscriber, std::move(callback));
}

void BitmapLoaderManager::unloadChannel(const QString &channelId, const QObject *subscriber)
{
    unload(channelAddress(channelId), subscriber);
}

void BitmapLoaderManager::loadImage(const QString &name, QObject *subscriber, Callback callback)
{
    if (m_site.localTest)
        load(u"/images/"_s + pathSegment(name), subscriber, std::move(callback));
}

void BitmapLoaderManager::loadUserPhoto(const QString &address, QObject *subscriber, Callback callback)
{
    if (m_site.localTest)
        load(address, subscriber, std::move(callback));
}

// The local-test address is relative and gets its base in `load`; the others already carry the
// base address.
QString BitmapLoaderManager::channelAddress(const QString &channelId) const
{
    const QString file = pathSegment(channelId) + u".jpg"_s;
    if (m_site.localTest)
        return u"../images/channels/new/"_s + file;
    if (m_site.language == LocaleIDs::RU)
        return m_site.baseAddress + u"images/channels_ru/"_s + file;
    if (m_site.language == LocaleIDs::UA)
        return m_site.baseAddress + u"images/channels_ua/"_s + file;
    return {};
}

void BitmapLoaderManager::onLoadEnd(const QString &address, const QImage &picture)
{
    // Taken out of the map but kept alive until this method returns, since the call comes from the
    // loader itself. On failure its subscriptions go with it, and a later `load` starts afresh.
    const std::unique_ptr<BitmapLoader> loader = std::move(m_loadings.extract(address).mapped());
    if (picture.isNull())
        return;
    // Cached before delivery, so that a callback that asks for the same address is served at once.
    m_loadeds.addItem(address, picture);
    loader->deliver(picture);
}
