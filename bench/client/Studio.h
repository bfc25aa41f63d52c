#pragma once

#include "Usage.h"
#include "e2e_support/LocalService.h"
#include "platform/SystemClock.h"
#include "rtmp/SocketConnection.h"
#include "rtmp/Stream.h"
#include "service/Service.h"

#include <QSize>

#include <list>

class Screen;

/// The local service with 200 channels, which all show one 720p25 test card in H.264 with AAC. The first channel has a
/// keyframe each second; the others have many more, so that switching between them takes little waiting.
class Studio
{
public:
    static constexpr QSize pictureSize{1280, 720};

    Studio();

    ServiceAddresses addresses() const;
    /// The first channel's stream.
    QString streamUrl() const;
    service::World &world() { return m_service.world(); }

    /// Waits for the first channel's next keyframe to reach a viewer.
    Moment awaitKeyframe();
    Moment lastKeyframe() const { return m_keyframes.empty() ? Moment() : m_keyframes.back(); }

    static bool showsTestCard(const Screen &screen);

private:
    QString publish(const QString &name, int picturesPerKeyframe);
    void watchKeyframes();

    SystemClock m_clock;
    service::Service m_service;
    std::list<Program> m_publishers;
    rtmp::SocketConnection m_connection{m_clock};
    std::unique_ptr<rtmp::Stream> m_stream;
    std::vector<Moment> m_keyframes;
};
