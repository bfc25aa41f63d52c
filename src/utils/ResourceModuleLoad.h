#pragma once

#include "platform/Clock.h"

#include <QObject>
#include <QUrl>

/// One download of a resource module. It begins at the next turn of the event loop, so that its maker can connect
/// first, ends in either `completed` or `failed`, and then deletes itself.
class ResourceModuleLoad : public QObject
{
    Q_OBJECT

public:
    /// Takes in the downloaded bytes and tells whether they were a module.
    using Install = std::function<bool(const QByteArray &bytes)>;

    ResourceModuleLoad(QUrl url, Install install, QObject *parent);

Q_SIGNALS:
    void progressed(qint64 bytesLoaded, qint64 bytesTotal);
    void completed();
    /// With nobody connected, the text is logged as a warning instead.
    void failed(qint64 bytesLoaded, qint64 bytesTotal, const QString &errorText);

private:
    void finish(const std::optional<QByteArray> &bytes);
    void fail();

    QUrl m_url;
    Install m_install;
    TimerHandle m_start;
};
