#include "utils/BitmapLoader.h"

#include "platform/Http.h"
#include "platform/Platform.h"

#include <QBuffer>
#include <QImageReader>

using namespace std::chrono_literals;

namespace {

constexpr int maxRetries = 5;
constexpr auto retryStep = 2s;

/// A picture that claims a longer side is refused before any memory is set aside for it.
constexpr int absurdSide = 4096;
/// No view shows a picture larger than this, so none is kept larger.
constexpr int keptSide = 1280;

/// Null unless the bytes are a JPEG or a PNG of a sane size. No other decoder gets to see bytes from outside.
QImage decode(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, bytes.startsWith("\x89PNG") ? "png" : "jpeg");
    reader.setAutoDetectImageFormat(false);

    const QSize size = reader.canRead() ? reader.size() : QSize();
    const int longerSide = std::max(size.width(), size.height());
    if (size.isEmpty() || longerSide > absurdSide)
        return {};
    if (longerSide > keptSide)
        reader.setScaledSize(size.scaled(keptSide, keptSide, Qt::KeepAspectRatio).expandedTo({1, 1}));
    return reader.read();
}

} // namespace

BitmapLoader::BitmapLoader(QUrl address, Callback onEnd)
    : m_address(std::move(address))
    , m_onEnd(std::move(onEnd))
{
    fetch();
}

void BitmapLoader::subscribe(QObject *subscriber, Callback callback)
{
    unsubscribe(subscriber);
    m_callbacks.push_back({subscriber, std::move(callback)});
}

void BitmapLoader::unsubscribe(const QObject *subscriber)
{
    std::erase_if(m_callbacks, [subscriber](const Subscription &entry) {
        return !entry.subscriber || entry.subscriber == subscriber;
    });
}

void BitmapLoader::deliver(const QImage &picture)
{
    for (const Subscription &entry : std::exchange(m_callbacks, {})) {
        if (entry.subscriber)
            entry.callback(picture);
    }
}

void BitmapLoader::fetch()
{
    Platform::current().http().get(
        m_address, this, [this](const std::optional<QByteArray> &body) { onAnswer(body ? decode(*body) : QImage()); });
}

void BitmapLoader::onAnswer(const QImage &picture)
{
    if (picture.isNull() && ++m_loadCount <= maxRetries)
        m_retry = Platform::current().clock().after(retryStep * m_loadCount, [this] { fetch(); });
    else
        std::exchange(m_onEnd, nullptr)(picture);
}
