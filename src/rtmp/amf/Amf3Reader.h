#pragma once

#include "rtmp/Bytes.h"
#include "rtmp/amf/Markers.h"
#include "rtmp/amf/ObjectTable.h"

namespace rtmp::amf {

/// Reads the AMF3 values of one message, which share their tables of strings, objects and traits.
class Amf3Reader
{
public:
    Amf3Reader(ByteReader &bytes, Budget &budget);

    Value readValue();

private:
    struct Traits {
        QString className;
        QList<QString> members;
        bool dynamic = false;
        bool externalized = false;
    };

    quint32 readU29();
    QString readString();
    Value readCompound(Amf3 marker, quint32 header);
    Value readArray(quint32 count);
    Value readObject(quint32 header);
    Traits readTraits(quint32 header);
    void readNamedValues(Value &record);
    Value readVector(Amf3 marker, quint32 count);
    Value readDictionary(quint32 count);

    ByteReader &m_bytes;
    Budget &m_budget;
    ObjectTable m_objects;
    QList<QString> m_strings;
    QList<Traits> m_traits;
};

} // namespace rtmp::amf
