#pragma once

#include "rtmpserver/Session.h"
#include "service/Account.h"
#include "service/Channel.h"

#include <QPointer>

namespace service {

/// One seat in the chat: a connected client or, without a session, one of the seed's regulars who keep the rooms from
/// being empty.
struct Client {
    /// Calls one of the client's callbacks.
    template <typename... Arguments>
    void tell(const QString &callback, const Arguments &...arguments) const
    {
        if (session)
            session->call(callback, {}, arguments...);
    }

    /// The same, but not before the call that is being answered has got its reply.
    template <typename... Arguments>
    void tellAfterReply(const QString &callback, const Arguments &...arguments) const
    {
        if (rtmp::Session *const to = session)
            QMetaObject::invokeMethod(
                to, [=] { to->call(callback, {}, arguments...); }, Qt::QueuedConnection);
    }

    /// Differs from that of every other client of the run.
    int number = 0;
    QPointer<rtmp::Session> session;
    Edition edition = Edition::Russian;
    QString deviceId;

    Account guest;
    /// `guest` until the client signs in. Only `Rooms` changes it.
    Account *account = &guest;
    /// The watched channel, if any.
    QString channelId;
    QStringList roomIds;
};

} // namespace service
