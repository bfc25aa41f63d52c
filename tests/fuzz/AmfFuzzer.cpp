#include "rtmp/amf/Amf.h"

#include <QJsonValue>

/// Whatever decodes must survive every conversion, and come back the same once it has been written again.
extern "C" int LLVMFuzzerTestOneInput(const quint8 *data, size_t size) // NOLINT(readability-identifier-naming)
{
    const std::optional<ValueList> values = rtmp::amf::decode(QByteArrayView(data, static_cast<qsizetype>(size)));
    if (!values)
        return 0;

    for (const Value &value : *values) {
        value.toInt();
        value.toBool();
        value.toJson();
        if (value.toText().isNull() != value.isNone())
            qFatal("A value has no text form");
    }

    // Writing spells out references, and a result close to the reader's limits may then exceed them.
    constexpr qsizetype safelyWithinLimits = 0xFFFF;
    const QByteArray written = rtmp::amf::encode(*values);
    if (written.size() < safelyWithinLimits && rtmp::amf::decode(written) != values)
        qFatal("A value changes on its way through AMF0");
    return 0;
}
