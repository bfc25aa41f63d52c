/*
 * Takes a photo from a file to the account site and then to the chat server. load keeps the file's
 * bytes in memory, upload posts them, and finish reports the outcome. finish is static and uses
 * none of the loaded state; its caller has to supply the result, because upload ignores the site's
 * answer.
 */
#include "profile/info/PhotoUpload.h"

#include "core/PreloaderConfig.h"
#include "core/QX.h"
#include "core/QXConfig.h"
#include "core/translator/QXTranslator.h"
#include "core/user/QXUserMe.h"
#include "platform/Http.h"
#include "platform/Platform.h"
#include "profile/info/QXUserPhotoStatus.h"

#include <QFile>

using namespace Qt::StringLiterals;

// The id is put together once, so the user's id and the instId must be known before this object is
// built.
PhotoUpload::PhotoUpload()
    : m_photoID(QX::app().me().id() + QX::app().config().instId() + u"live2"_s)
{
}

bool PhotoUpload::load(const QString &path)
{
    QFile file(path);
    // A failed read also drops the bytes of an earlier file, so upload can't send the previous
    // photo by mistake. An empty file counts as a failure.
    m_bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    return !m_bytes.isEmpty();
}

void PhotoUpload::upload(const QString &signature) const
{
    if (m_bytes.isEmpty())
        return;
    QX &app = QX::app();
    // The form's values are text, so the photo travels as Base64, which makes 4 characters of
    // every 3 bytes.
    const Http::Form form{
        {u"act"_s, QXUserPhotoStatus::SET}, {u"id"_s, app.me().id()},
        {u"mode"_s, app.config().mode()},   {u"photoID"_s, m_photoID},
        {u"secret"_s, signature},           {u"photo"_s, QString::fromLatin1(m_bytes.toBase64())},
    };
    const QUrl address(app.preloaderConfig().dorveskSiteUrl + u"social/shower"_s);
    Platform::current().http().post(address, form, &app, [](const std::optional<QByteArray> &) {});
}

void PhotoUpload::finish(const QString &result)
{
    QX &app = QX::app();
    if (result == u"error")
        app.showSystemPopUp(Str::getBase("photo_size_is_too_big"_key));
    // The server is told of an "error" too, but the user's own photo changes only for a real
    // result whose request has left.
    const bool isSent = app.connector().call("addPhoto", {}, result);
    if (isSent && result != u"error")
        app.me().setPhoto(result);
}
