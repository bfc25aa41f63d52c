/*
 * Runs one download from a zero-delay timer through `finish`, which passes the bytes to the
 * install callback. Its verdict, or the lack of bytes, decides between `completed` and `fail`.
 */
#include "utils/ResourceModuleLoad.h"

#include "platform/Http.h"
#include "platform/Platform.h"

#include <QMetaMethod>

using namespace Qt::StringLiterals;

ResourceModuleLoad::ResourceModuleLoad(QUrl url, Install install, QObject *parent)
    : QObject(parent)
    , m_url(std::move(url))
    , m_install(std::move(install))
{
    m_start = Platform::current().clock().after(Clock::Duration::zero(), [this] {
        Platform::current().http().get(m_url, this, std::bind_front(&ResourceModuleLoad::finish, this));
    });
}

void ResourceModuleLoad::finish(const std::optional<QByteArray> &bytes)
{
    // Deletion waits for the event loop, so the object can still emit its signals below.
    deleteLater();
    // Emitted once, with the full size as both numbers, and before the bytes are known to be a
    // module.
    if (bytes)
        Q_EMIT progressed(bytes->size(), bytes->size());

    if (bytes && m_install(*bytes))
        Q_EMIT completed();
    else
        fail();
}

void ResourceModuleLoad::fail()
{
    const QString text = u"Unable to load resource module from "_s + m_url.toDisplayString();
    if (isSignalConnected(QMetaMethod::fromSignal(&ResourceModuleLoad::failed)))
        Q_EMIT failed(0, 0, text);
    else
        qWarning("%ls", qUtf16Printable(text));
}

#include "moc_ResourceModuleLoad.cpp"
