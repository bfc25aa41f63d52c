/*
 * Routes each HTTP request by its path to one handler and answers 404 when none fits. The handlers
 * trade an access token for a session id, give out the lines of a member's log, join the
 * agreement's paragraphs from the seed, and paint a channel's poster. What they answer with is
 * read from the shared World; the site itself keeps just the finished pictures.
 */
#include "service/Site.h"

#include "service/World.h"
#include "service/video/Frame.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace service {

namespace {

constexpr int forbidden = 403;
constexpr QSize pictureSize(768, 432);
constexpr int jpegQuality = 90;

} // namespace

Site::Site(World &world)
    : m_world(world)
    , m_server([this](const HttpRequest &request) { return answer(request); })
{
}

HttpResponse Site::answer(const HttpRequest &request)
{
    // Both language folders lead to the same picture. The id is made of word characters alone, so
    // it holds no slash or dot.
    static const QRegularExpression picturePath(uR"(^/images/channels_(?:ru|ua)/(\w+)\.jpg$)"_s);
    static const QRegularExpression agreementPath(u"^/mainpage/page/contract_(ru|uk)$"_s);

    if (request.path == u"/oauth/gg")
        return tradeToken(request);
    if (request.path == u"/get" && request.method == "POST")
        return serveLog(request);
    if (const QRegularExpressionMatch match = picturePath.match(request.path); match.hasMatch())
        return servePicture(match.captured(1));
    if (const QRegularExpressionMatch match = agreementPath.match(request.path); match.hasMatch())
        return serveAgreement(match.captured(1));
    return {404, "text/plain", "Vorlano's local service has no such page.\n"};
}

HttpResponse Site::tradeToken(const HttpRequest &request) const
{
    const Account *account = m_world.accounts().find(&Account::token, request.field(u"access_token"_s));
    // An unknown token and a wrong address get the same reply, which does not tell which of the
    // two failed.
    if (!account || account->email != request.field(u"email"_s))
        return {forbidden};
    const QJsonObject reply{{u"result"_s, QJsonObject{{u"session_id"_s, account->sessionId}}}};
    return HttpResponse::ok("application/json", QJsonDocument(reply).toJson(QJsonDocument::Compact));
}

HttpResponse Site::serveLog(const HttpRequest &request) const
{
    // The ticket is put together again from the request's fields and checked against the present
    // time before any line is read.
    Value ticket;
    for (const QString &name : {u"user"_s, u"log"_s, u"expires"_s, u"sig"_s})
        ticket.set(name, request.field(name));
    if (!m_world.logs().isValid(ticket, m_world.now()))
        return {forbidden};
    const QStringList lines = m_world.logs().lines(ticket["user"].toText(), ticket["log"].toText());
    return HttpResponse::ok("text/plain; charset=utf-8", lines.join(u"\r\n"_s).toUtf8());
}

HttpResponse Site::serveAgreement(const QString &language) const
{
    QStringList paragraphs;
    for (const Value &row : m_world.seed().rows(u"agreement"_s))
        paragraphs << row[language].toText();
    return HttpResponse::ok("text/plain; charset=utf-8", paragraphs.join(u"\n\n"_s).toUtf8());
}

HttpResponse Site::servePicture(const QString &channelId)
{
    const Channel *channel = m_world.channel(channelId);
    if (!channel)
        return HttpResponse::notFound();

    // The lookup adds an empty entry for a new id, which is why unknown channels are turned away
    // first. The buffer writes straight into that entry, so later requests find it filled; while
    // it stays empty, the next request paints again.
    QByteArray &jpeg = m_pictures[channelId];
    if (jpeg.isEmpty()) {
        QBuffer buffer(&jpeg);
        paintPoster(*channel, pictureSize).save(&buffer, "JPEG", jpegQuality);
    }
    return HttpResponse::ok("image/jpeg", jpeg);
}

} // namespace service
