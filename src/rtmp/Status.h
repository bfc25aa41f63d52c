#pragma once

#include "rtmp/Value.h"

namespace rtmp {

/// What happened to a connection or a stream: a code, and the record that came with it.
struct Status {
    QString code;
    /// Holds "code", "level" and "description", and whatever the server added, such as a refusal's "application".
    Value info = {};

    static Status fromInfo(const Value &info) { return {info["code"].toText(), info}; }
};

/// The status codes of the protocol.
namespace code {

inline constexpr QLatin1StringView connectSuccess("NetConnection.Connect.Success");
inline constexpr QLatin1StringView connectClosed("NetConnection.Connect.Closed");
inline constexpr QLatin1StringView connectFailed("NetConnection.Connect.Failed");
inline constexpr QLatin1StringView connectRejected("NetConnection.Connect.Rejected");
inline constexpr QLatin1StringView callFailed("NetConnection.Call.Failed");

inline constexpr QLatin1StringView streamFailed("NetStream.Failed");
inline constexpr QLatin1StringView playStart("NetStream.Play.Start");
inline constexpr QLatin1StringView playReset("NetStream.Play.Reset");
inline constexpr QLatin1StringView playStop("NetStream.Play.Stop");
inline constexpr QLatin1StringView playFailed("NetStream.Play.Failed");
inline constexpr QLatin1StringView playStreamNotFound("NetStream.Play.StreamNotFound");
inline constexpr QLatin1StringView playPublishNotify("NetStream.Play.PublishNotify");
inline constexpr QLatin1StringView playUnpublishNotify("NetStream.Play.UnpublishNotify");
inline constexpr QLatin1StringView playInsufficientBandwidth("NetStream.Play.InsufficientBW");

// No server sends these: whoever buffers the stream reports them.
inline constexpr QLatin1StringView bufferFull("NetStream.Buffer.Full");
inline constexpr QLatin1StringView bufferEmpty("NetStream.Buffer.Empty");
inline constexpr QLatin1StringView bufferFlush("NetStream.Buffer.Flush");

} // namespace code

/// The record that carries a status over the wire.
inline Value statusInfo(const QString &level, const QString &code, const QString &description)
{
    return Value::record({{"level", level}, {"code", code}, {"description", description}});
}

} // namespace rtmp
