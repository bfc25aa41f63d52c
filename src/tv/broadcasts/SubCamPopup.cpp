/*
 * Runs a countdown while the popup is on display, and tells the server when it is hidden. Each
 * frame recomputes the percentage from the time of showing, so late frames cause no drift.
 */
#include "tv/broadcasts/SubCamPopup.h"

#include "core/QX.h"
#include "core/translator/QXTranslator.h"
#include "platform/Platform.h"

using namespace std::chrono_literals;

namespace {

constexpr auto waitTime = 15s;
constexpr auto framePeriod = 16ms;
constexpr int fullPercent = 100;

} // namespace

SubCamPopup::SubCamPopup(QXUserPtr user, Requester requester)
    : BroadcastNotice(std::move(user))
    , m_requester(requester)
{
}

void SubCamPopup::hide()
{
    if (!onDisplay())
        return;
    QXPopup::hide();
    QX::app().connector().call("unquestSubCam", reply::ignore, user()->id(), m_requester == Requester::Me);
}

void SubCamPopup::addedToDisplay()
{
    Clock &clock = Platform::current().clock();
    m_showTime = clock.elapsed();
    m_frames = clock.every(framePeriod, [this] { countDown(); });
    // Sets the percentage at once, or a popup shown again would keep its old value until the first
    // frame.
    countDown();
}

void SubCamPopup::removedFromDisplay()
{
    m_frames.stop();
}

void SubCamPopup::countDown()
{
    const Clock::Duration left = waitTime - (Platform::current().clock().elapsed() - m_showTime);
    // With 9 s left, 9000 * 100 / 15000 gives 60. Integer division reaches 0 once less than 150 ms
    // are left, and the clamp holds it there.
    setWaitPercent(int(std::max(left, 0ms) * fullPercent / waitTime));
    if (waitPercent() == 0)
        m_frames.stop();
}

#include "moc_SubCamPopup.cpp"
