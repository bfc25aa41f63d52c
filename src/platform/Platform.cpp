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

namespace {

Platform::Parts systemParts()
{
    auto clock = std::make_unique<SystemClock>();
    auto http = std::make_unique<NetworkHttp>(*clock);
    return {std::move(clock), std::move(http), std::make_unique<FileStorage>(), std::make_unique<DesktopDevice>()};
}

} // namespace

Platform::Platform()
    : Platform(systemParts())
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
