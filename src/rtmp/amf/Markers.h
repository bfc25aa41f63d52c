/*
 * Lists the type bytes of the two AMF encodings, each enumerator's value being the byte on the
 * wire.
 */
#pragma once

#include <QtGlobal>

/// The byte that opens each encoded value and names its type.
namespace rtmp::amf {

// Spelled out because the numbers have gaps: 4 and 14 have no name here.
enum class Amf0 : quint8 {
    Number = 0,
    Boolean = 1,
    String = 2,
    Object = 3,
    Null = 5,
    Undefined = 6,
    Reference = 7,
    EcmaArray = 8,
    ObjectEnd = 9,
    StrictArray = 10,
    Date = 11,
    LongString = 12,
    Unsupported = 13,
    XmlDocument = 15,
    TypedObject = 16,
    SwitchToAmf3 = 17,
};

// Numbered by position from 0, so Integer is 4 and Dictionary 17; an entry put in the middle would
// shift those after it.
enum class Amf3 : quint8 {
    Undefined,
    Null,
    False,
    True,
    Integer,
    Double,
    String,
    XmlDocument,
    Date,
    Array,
    Object,
    Xml,
    ByteArray,
    IntVector,
    UintVector,
    DoubleVector,
    ObjectVector,
    Dictionary,
};

} // namespace rtmp::amf
