#include "tv/display/ReplayPolicy.h"

#include "platform/Platform.h"
#include "tv/display/StreamStatus.h"

#include <algorithm>
#include <array>

using namespace std::chrono_literals;

namespace {

struct Rule {
    QLatin1StringView status;
    std::chrono::seconds delay;
    bool evenWhenStopped = true;
};

constexpr std::array rules{
    Rule{rtmp::code::connectFailed, 8s},
    Rule{rtmp::code::connectClosed, 10s, false},
    // The close that follows a refusal is not reported on its own.
    Rule{rtmp::code::connectRejected, 10s, false},
    Rule{rtmp::code::playInsufficientBandwidth, 5s},
    Rule{rtmp::code::playPublishNotify, 10s},
    Rule{StreamStatus::START, 15s},
    Rule{StreamStatus::STOP, 15s, false},
    Rule{StreamStatus::NOT_FOUND, 15s},
    Rule{StreamStatus::PLAY_FAILED, 15s},
    Rule{StreamStatus::FAILED, 30s},
};

/// A stream that has started is given this long to fill its buffer.
constexpr auto longestStart = 14s;

Clock &appClock()
{
    return Platform::current().clock();
}

} // namespace

ReplayPolicy::ReplayPolicy(std::function<void()> requestAgain)
    : m_requestAgain(std::move(requestAgain))
{
}

void ReplayPolicy::begin()
{
    m_isActive = true;
    m_streamStatus = QString();
}

void ReplayPolicy::end()
{
    m_isActive = false;
}

void ReplayPolicy::note(const QString &status)
{
    m_streamStatus = status;
    if (status == StreamStatus::START)
        m_startTime = appClock().elapsed();

    const auto *rule = std::find_if(rules.begin(), rules.end(), [&](const Rule &row) { return row.status == status; });
    if (rule == rules.end() || !(m_isActive || rule->evenWhenStopped))
        return;
    std::erase_if(m_tests, [](const TimerHandle &test) { return !test.isActive(); });
    m_tests.push_back(appClock().after(rule->delay, [this] { replay(); }));
}

void ReplayPolicy::replay()
{
    if (!m_isActive || !isLost())
        return;
    // One failure often brings two statuses. If the tests of both went on to ask again, the requests would multiply
    // for as long as the stream is away.
    m_tests.clear();
    m_requestAgain();
}

bool ReplayPolicy::isLost() const
{
    if (m_streamStatus == StreamStatus::START)
        return appClock().elapsed() - m_startTime > longestStart;
    return m_streamStatus != StreamStatus::BUFFER_FULL && m_streamStatus != StreamStatus::BUFFER_EMPTY;
}
