/*
 * Translates between commands and AMF messages, where the values run in a fixed order: name,
 * transaction, properties, then the arguments. `result` and `error` build the reply to a command,
 * told apart by their reserved names.
 */
#include "rtmp/Command.h"

#include "rtmp/ProtocolError.h"
#include "rtmp/amf/Amf.h"

#include <cmath>

namespace rtmp {

namespace {

constexpr QLatin1StringView resultName("_result");
constexpr QLatin1StringView errorName("_error");

} // namespace

Command Command::fromMessage(const Message &message)
{
    std::optional<ValueList> values = amf::decode(message.amfPayload());
    if (!values || !values->value(0).isText())
        throw ProtocolError("A command is malformed");

    const QString name = values->value(0).toText();
    const double transaction = values->value(1).toReal();
    const Value properties = values->value(2);
    // A command may carry fewer than three values, so the count is capped at what is there.
    values->remove(0, std::min<qsizetype>(values->size(), 3));
    // A transaction that is not a number becomes 0, as for a call that wants no reply.
    return {name, Value::list(std::move(*values)), message.streamId, std::isnan(transaction) ? 0 : transaction,
            properties};
}

Message Command::toMessage() const
{
    return {Message::Type::Command, amf::encode(ValueList{name, transaction, properties} + arguments.values()),
            streamId};
}

Command Command::result(const Value &value) const
{
    // The reply repeats the call's transaction, by which the caller finds its handler.
    return {resultName, Value::list({value}), streamId, transaction};
}

Command Command::error(const Value &info) const
{
    return {errorName, Value::list({info}), streamId, transaction};
}

bool Command::isResult() const
{
    return name == resultName;
}

bool Command::isError() const
{
    return name == errorName;
}

} // namespace rtmp
