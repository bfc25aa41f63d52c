/*
 * Blinks the owner with a repeating timer: `updateOwner` tells it the current phase, then flips
 * the phase for the next tick.
 */
#include "utils/Flasher.h"

#include "platform/Platform.h"
#include "utils/IFlasher.h"

namespace {

constexpr std::chrono::milliseconds phaseLength{300};

} // namespace

Flasher::Flasher(IFlasher *owner)
    : m_owner(owner)
{
}

void Flasher::start()
{
    if (m_isPlaying)
        return;
    m_isPlaying = true;
    m_isFlash = true;
    m_repeat = Platform::current().clock().every(phaseLength, [this] { updateOwner(); });
    // Lights the highlight at once instead of after the first 300 ms.
    updateOwner();
}

void Flasher::stop()
{
    if (!m_isPlaying)
        return;
    m_isPlaying = false;
    m_isFlash = false;
    m_repeat = {};
    if (m_owner)
        m_owner->setFlash(false);
}

void Flasher::updateOwner()
{
    if (m_owner)
        m_owner->setFlash(m_isFlash);
    // Stays false if the owner called `stop` from within `setFlash`.
    m_isFlash = m_isPlaying && !m_isFlash;
}
