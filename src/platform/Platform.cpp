#include "platform/Platform.h"

#include "platform/Bundles.h"
#include "platform/DesktopDevice.h"
#include "platform/FileStorage.h"
#include "platform/NetworkHttp.h"
#include "platform/SystemClock.h"

#include <QCoreApplication>
#include <QEvent>

namespace {
Platform *currentPlatform = nullptr;
}

Platform::Platform()
    : Platform({std::make_unique<SystemClock>(), std::make_unique<NetworkHttp>(), std::make_unique<FileStorage>(),
                std::make_unique<DesktopDevice>()})
{
}

Platform::Platform(Parts parts)
    : m_clock(std::move(parts.clock))
    , m_http(std::move(parts.http))
    , m_storage(std::move(parts.storage))
    , m_device(std::move(parts.device))
    , m_bundles(std::make_unique<Bundles>())
{
    Q_ASSERT(!currentPlatform);
    currentPlatform = this;
}

Platform::~Platform()
{
    // Requests and objects that wait for their deletion may hold what still needs the platform.
    m_http.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    currentPlatform = nullptr;
}

Platform &Platform::current()
{
    Q_ASSERT(currentPlatform);
    return *currentPlatform;
}
