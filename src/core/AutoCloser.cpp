#include "core/AutoCloser.h"

#include "core/QX.h"
#include "core/QXConfig.h"
#include "platform/Device.h"
#include "platform/Platform.h"

#include <utility>

using namespace std::chrono_literals;

namespace {
constexpr auto gracePeriod = 2s;
constexpr auto exitDelay = 60s;
} // namespace

void AutoCloser::deactivate()
{
    m_timer = Platform::current().clock().after(gracePeriod, [this] { onNeedClose(); });
}

void AutoCloser::activate()
{
    m_timer.stop();
    if (!m_sleepTVChannelId.isEmpty())
        QX::app().play(std::exchange(m_sleepTVChannelId, {}));
}

void AutoCloser::onNeedClose()
{
    m_sleepTVChannelId = QX::app().config().transKey();
    if (!m_sleepTVChannelId.isEmpty())
        QX::app().showSelectView();
    m_timer = Platform::current().clock().after(exitDelay, onNeedCloseFinish);
}

void AutoCloser::onNeedCloseFinish()
{
    Platform::current().device().exit();
}
