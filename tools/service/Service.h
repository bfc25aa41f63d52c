#pragma once

#include "service/ChatServer.h"
#include "service/Site.h"
#include "service/World.h"

#include <QTemporaryDir>

namespace service {

class MediaServer;

/// A stand-in on loopback for all that the client talks to: the chat server, the three sites and the media server.
/// It runs on the calling thread's event loop, and takes everything that it started with it when it is destroyed.
class Service
{
public:
    /// Port 0 takes a free port.
    struct Options {
        quint16 chatPort = 0;
        quint16 sitePort = 0;
        /// Without video a channel can be opened and has its room, but no stream.
        bool hasVideo = false;
        /// Further tables and rows, in the format of seed.txt.
        QString seedAdditions = {};
        /// Where the service keeps what a restart must not lose, and takes it up again from. Empty for a temporary
        /// folder that goes with the service.
        QString folder = {};
        Time start = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    };

    Service(Clock &clock, const Options &options);
    ~Service();

    /// Gives one line on what went wrong, or a null string.
    [[nodiscard]] QString start();
    /// From now on tells the clients whenever a show begins.
    void announceShows();

    World &world() { return m_world; }
    ChatServer &chat() { return m_chat; }
    /// None without video.
    MediaServer *media() const { return m_media.get(); }

    /// `host:port`.
    QString chatAddress() const;
    QString siteUrl() const { return m_site.url(); }
    /// A folder that only this user can read. The accounts helper finds the tokens in it.
    QString folder() const { return m_folder; }

private:
    /// Writes down what a restarted service takes up again: at the start and at the end.
    bool keep() const;
    bool prepareFolder() const;
    bool writeTokens();

    Options m_options;
    std::unique_ptr<QTemporaryDir> m_temporaryFolder;
    QString m_folder;
    bool m_isStarted = false;
    World m_world;
    ChatServer m_chat;
    Site m_site;
    std::unique_ptr<MediaServer> m_media;
    TimerHandle m_showTimer;
};

} // namespace service
