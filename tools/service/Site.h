#pragma once

#include "rtmpserver/HttpServer.h"

namespace service {

class World;

/// The account site, the log collector and the channel site, on one HTTP port of loopback.
class Site
{
public:
    explicit Site(World &world);

    /// Port 0 takes a free port. False when the port is taken.
    [[nodiscard]] bool listen(quint16 port) { return m_server.listen(port); }
    /// Ends with a slash.
    QString url() const { return m_server.baseUrl() + u'/'; }

private:
    HttpResponse answer(const HttpRequest &request);
    HttpResponse tradeToken(const HttpRequest &request) const;
    HttpResponse serveLog(const HttpRequest &request) const;
    HttpResponse serveAgreement(const QString &language) const;
    HttpResponse servePicture(const QString &channelId);

    World &m_world;
    QHash<QString, QByteArray> m_pictures;
    HttpServer m_server;
};

} // namespace service
