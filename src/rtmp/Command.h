#pragma once

#include "rtmp/Value.h"
#include "rtmp/chunks/Message.h"

namespace rtmp {

/// A remote call, or the reply to one, as it travels.
struct Command {
    QString name;
    /// A list.
    Value arguments = Value::list();
    quint32 streamId = 0;
    /// Pairs a call with its reply; 0 when the caller wants none.
    double transaction = 0;
    /// Null, except in `connect` and its reply.
    Value properties = Value::null();

    /// Throws ProtocolError.
    static Command fromMessage(const Message &message);
    Message toMessage() const;

    Command result(const Value &value) const;
    Command error(const Value &info) const;
    bool isResult() const;
    bool isError() const;
};

} // namespace rtmp
