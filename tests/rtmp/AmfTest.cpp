/*
 * Checks the AMF reader and writer against byte sequences written out by hand in hex. Small
 * samples pin the form of each value type, and larger inputs built in code reach the limits on
 * depth, total size, text length and item count. Input past the depth or size limit is refused as
 * a whole, while a text or list that is too long is shortened and reading goes on. The later tests
 * therefore put more values behind the shortened one, to show that the reader's position and
 * reference numbering are still right.
 */
#include "rtmp/amf/Amf.h"
#include "rtmp/Bounds.h"
#include "rtmp/Bytes.h"
#include "rtmp/Hex.h"
#include "rtmp/amf/Budget.h"
#include "support/Testing.h"

using namespace rtmp;

namespace {

struct Sample {
    QByteArray digits;
    ValueList values;
};

// Two comparisons are needed: the descriptions catch keys in the wrong order, and equality catches
// what a description might not show.
void expectDecodes(const Sample &sample)
{
    const std::optional<ValueList> decoded = amf::decode(hex(sample.digits));
    ASSERT_TRUE(decoded) << sample.digits.toStdString();
    // Descriptions show the order of keys, which equality ignores.
    EXPECT_EQ(Value::list(*decoded).describe(), Value::list(sample.values).describe());
    EXPECT_EQ(Value::list(*decoded), Value::list(sample.values));
}

TEST(Amf, WritesAndReadsEachTypeAndRefusesItTruncated)
{
    // Numbers are big-endian doubles, so 408F400000000000 is 1000. In the last sample 11 switches
    // to AMF3, where 05 is a length of 2 shifted left with the low bit set.
    const Sample samples[] = {
        {"00 3FF8000000000000", {1.5}},
        {"01 01", {true}},
        {"02 0002 D18F", {"я"}},
        {"02 0000", {""}},
        {"02 0003 EFBBBF", {QString(QChar::ByteOrderMark)}},
        {"05", {nullptr}},
        {"06", {Value()}},
        {"03 0001 7A 05  0000 0100  0001 61 06  0000 09", {Value::record({{"z", nullptr}, {"", false}, {"a", {}}})}},
        {"0A 00000002 05 0A00000000", {Value::list({nullptr, Value::list()})}},
        {"0B 408F400000000000 0000", {Value::date(1000)}},
        {"11 0C 05 00FF", {hex("00FF")}},
    };
    for (const Sample &sample : samples) {
        const QByteArray bytes = hex(sample.digits);
        EXPECT_EQ(amf::encode(sample.values), bytes);
        expectDecodes(sample);
        // Each sample holds a single value, so no cut can fall between two values and leave a
        // shorter but valid sequence.
        for (qsizetype length = 1; length < bytes.size(); ++length)
            EXPECT_FALSE(amf::decode(bytes.first(length))) << sample.digits.toStdString() << " cut to " << length;
    }
}

TEST(Amf, LengthsSurviveEachChangeOfTheirForm)
{
    // The lengths sit on both sides of each change. AMF3 spends one bit of the length on a flag,
    // so 63 still fits one byte, 64 takes two, 8192 three and 1 << 20 four. AMF0 moves from its
    // short to its long text form at 65536.
    for (const qsizetype length : {63, 64, 8191, 8192, 65535, 65536, (1 << 20) - 1, 1 << 20}) {
        const QString text(length, u't');
        const ValueList values{text, QByteArray(length, 'b')};
        // Only the text is subject to the bound; the byte array must come back whole.
        const ValueList kept{bounded(text, maxTextLength), values.at(1)};
        EXPECT_TRUE(amf::decode(amf::encode(values)) == kept) << length;
    }
}

TEST(Amf, ReadsTheAmf0FormsThatOnlyOthersWrite)
{
    const Value record = Value::record({{"a", true}});
    // The count of an 08 array is not relied on, as FFFFFFFF with one entry still reads. Its keys
    // decide the result: 0 and 1 give a list, a lone 5 gives a record. In the last sample a record
    // refers to itself while still being read, and that reference becomes null.
    const Sample samples[] = {
        {"08 FFFFFFFF 0001 61 0101 0000 09", {record}},
        {"08 00000000 0001 30 0101 0001 31 05 0000 09", {Value::list({true, nullptr})}},
        {"08 00000006 0001 35 0101 0000 09", {Value::record({{"5", true}})}},
        {"10 0001 43 0001 61 0101 0000 09", {record}},
        {"0F 00000001 78  0D", {"x", Value()}},
        {"0A 00000001 03 0001 61 0101 0000 09  07 0001", {Value::list({record}), record}},
        {"03 0001 61 07 0000 0000 09", {Value::record({{"a", nullptr}})}},
    };
    for (const Sample &sample : samples)
        expectDecodes(sample);
}

TEST(Amf, ReadsAmf3)
{
    const Value first = Value::record({{"a", 1}, {"b", 2}});
    // The class name has 33 characters, and 33 << 1 | 1 is 0x43, its inline length.
    const QByteArray collection = "43" + QByteArray("flex.messaging.io.ArrayCollection").toHex();
    // Integers have 29 bits with a sign, so BFFFFFFF is the largest and C0808000 the smallest. The
    // empty text takes no place in the reference table, which is why 0600 means "a" in the third
    // sample. References also reach across values that each begin with 11, as the repeated date
    // and bytes show.
    const Sample samples[] = {
        {"1100 1101 1102 1103 1105 3FF8000000000000", {Value(), nullptr, false, true, 1.5}},
        {"1104 7F  1104 8100  1104 BFFFFFFF  1104 C0808000  1104 FFFFFFFF", {127, 128, (1 << 28) - 1, -(1 << 28), -1}},
        {"11 09 07 01 0601 0603 61 0600", {Value::list({"", "a", "a"})}},
        {"11 09 03 0361 0401 01 0402", {Value::record({{"a", 1}, {"0", 2}})}},
        {"11 09 07 01  0A 1B 01 0361 0401 0362 0402 01  0A 01 0403 01  0A 02",
         {Value::list({first, Value::record({{"a", 3}}), first})}},
        {"11 08 01 408F400000000000  11 0C 03 FF  11 0C 02  11 08 00",
         {Value::date(1000), hex("FF"), hex("FF"), Value::date(1000)}},
        {"11 0B 03 78", {"x"}},
        {"11 0D 03 00 FFFFFFFF  11 0E 03 00 FFFFFFFF", {Value::list({-1}), Value::list({0xFFFFFFFFU})}},
        {"11 0F 03 00 3FF8000000000000  11 10 03 00 032A 03", {Value::list({1.5}), Value::list({true})}},
        {"11 11 03 00 0407 03", {Value::record({{"7", true}})}},
        {"11 0A 07" + collection + "09 03 01 03", {Value::list({true})}},
    };
    for (const Sample &sample : samples)
        expectDecodes(sample);
}

TEST(Amf, BoundsDepthAndExpansion)
{
    // Each prefix opens a list of one item, so depth counts the lists around the core; 64 is
    // accepted and 65 refused.
    const auto nested = [](int depth, const QByteArray &core) { return hex("0A00000001").repeated(depth) + core; };
    EXPECT_TRUE(amf::decode(nested(64, hex("05"))));
    EXPECT_FALSE(amf::decode(nested(65, hex("05"))));
    EXPECT_FALSE(amf::decode(hex("11") + hex("090301").repeated(100'000)));

    // Depth that is reached through a reference counts too.
    EXPECT_TRUE(amf::decode(nested(32, hex("05")) + nested(32, hex("070000"))));
    // The first value is 32 lists deep and is object 0, so 33 more lists around a reference to it
    // make 65.
    EXPECT_FALSE(amf::decode(nested(32, hex("05")) + nested(33, hex("070000"))));

    QByteArray doubling = hex("0A00000000");
    // Each new list refers twice to the one before it, whose object number is the low byte added
    // here. Some 445 bytes would unfold to 2^40 empty lists, yet the depth is only 41, so it is
    // the expansion that gets refused.
    for (char previous = 0; previous < 40; ++previous)
        doubling += hex("0A00000002") + (hex("0700") + previous).repeated(2);
    EXPECT_FALSE(amf::decode(doubling));

    // A reference to a text costs as much as the text kept.
    const QByteArray longText = hex("11 06 FFFF7F") + QByteArray((1 << 20) - 1, 'x');
    // The cost is that of the text after cutting, at two bytes a character. Half the references
    // that fill the budget pass; the full number fails because the text itself is charged as well.
    const qsizetype keptTextBytes = maxTextLength * qsizetype(sizeof(QChar));
    EXPECT_TRUE(amf::decode(longText + hex("11 0600").repeated(amf::Budget::maxBytes / keptTextBytes / 2)));
    EXPECT_FALSE(amf::decode(longText + hex("11 0600").repeated(amf::Budget::maxBytes / keptTextBytes)));
}

/// An AMF3 length or index below 2^21 in its variable form.
QByteArray u29(quint32 number)
{
    QByteArray bytes;
    // Seven bits go to a byte, highest group first, with the top bit set while more follow: 16385
    // becomes 81 80 01. A number that needs the first byte also passes the next test, so the
    // middle byte is never skipped.
    if (number >> 14)
        bytes.append(static_cast<char>(number >> 14 | 0x80));
    if (number >> 7)
        bytes.append(static_cast<char>((number >> 7 & 0x7F) | 0x80));
    bytes.append(static_cast<char>(number & 0x7F));
    return bytes;
}

/// The header of an inline AMF3 text, array or vector.
QByteArray inlineHeader(qsizetype length)
{
    // The low bit 1 means that the content follows, where 0 would mean a reference. The length
    // must stay below 2^20 to fit what u29 can write.
    return u29(static_cast<quint32>(length) << 1 | 1);
}

TEST(Amf, ATextPastItsBoundComesCutBetweenCharactersAndTheValuesAfterItReadOn)
{
    const QByteArray letters(maxTextLength + 1000, 'x');
    // An emoji is four bytes in UTF-8 and two units in a QString, so this text is twice as long as
    // the bound.
    const QByteArray emoji = QByteArray("\xF0\x9F\x98\x80").repeated(maxTextLength);
    const auto cut = [](const QByteArray &utf8) { return bounded(QString::fromUtf8(utf8), maxTextLength); };
    // The length must fit 16 bits, so this holds only while maxTextLength + 1000 is at most 65535.
    const QByteArray amf0Key = bigEndian(quint16(letters.size())) + letters;
    const QByteArray amf3Key = inlineHeader(letters.size()) + letters;
    const struct {
        const char *form;
        QByteArray bytes;
        Value kept;
    } cases[] = {
        {"AMF0 text", hex("02") + amf0Key, cut(letters)},
        {"AMF0 long text", hex("0C") + bigEndian(quint32(emoji.size())) + emoji, cut(emoji)},
        {"AMF0 XML", hex("0F") + bigEndian(quint32(letters.size())) + letters, cut(letters)},
        {"AMF0 key", hex("03") + amf0Key + hex("05 0000 09"), Value::record({{cut(letters), nullptr}})},
        {"AMF3 text", hex("11 06") + inlineHeader(emoji.size()) + emoji, cut(emoji)},
        {"AMF3 XML", hex("11 0B") + amf3Key, cut(letters)},
        // A dynamic object of no class.
        {"AMF3 key", hex("11 0A 0B 01") + amf3Key + hex("01 01"), Value::record({{cut(letters), nullptr}})},
        {"AMF3 dictionary key", hex("11 11 03 00 06") + amf3Key + hex("01"), Value::record({{cut(letters), nullptr}})},
    };
    for (const auto &[form, bytes, kept] : cases) {
        // The added 0101 is an AMF0 true. It reads correctly only if the decoder moved past the
        // whole text and not just the part it kept.
        const std::optional<ValueList> decoded = amf::decode(bytes + hex("0101"));
        ASSERT_TRUE(decoded) << form;
        ASSERT_EQ(decoded->size(), 2) << form;
        EXPECT_TRUE(decoded->at(0) == kept) << form << ": " << decoded->at(0).toText().size() << " units";
        EXPECT_EQ(decoded->at(1), true) << form;
    }
    const QString emojiKept = cut(emoji);
    EXPECT_EQ(emojiKept.size(), maxTextLength - 1) << "an emoji takes two units, and none is split";
    EXPECT_TRUE(emojiKept.endsWith(u"😀"_s + cutMark));
}

TEST(Amf, ACutAmf3TextIsWhatItsLaterReferencesGive)
{
    const QByteArray letters(maxTextLength + 1000, 'a');
    const QString kept = bounded(QString::fromLatin1(letters), maxTextLength);
    // A list of five: the long text, "b", a reference to the first, an object whose one member the first names and
    // whose value refers to the second, and a reference to that object.
    const QByteArray bytes = hex("11 09 0B 01  06") + inlineHeader(letters.size()) + letters
                             + hex("06 0362  06 00  0A 13 01 00 06 02  0A 02");
    // The list takes object number 0, so 0A 02 names number 1, the object inside it. In that
    // object 13 announces one named member, 00 is the first text as its name, and 06 02 is "b" as
    // its value.
    const std::optional<ValueList> decoded = amf::decode(bytes);
    ASSERT_TRUE(decoded && decoded->size() == 1);
    const Value object = Value::record({{kept, "b"}});
    EXPECT_TRUE(decoded->at(0) == Value::list({kept, "b", kept, object, object}))
        << decoded->at(0).values().value(0).toText().size() << " units";
}

TEST(Amf, AListPastItsCountKeepsItsFirstItemsAndTheDroppedOnesStillResolveTheirReferences)
{
    constexpr qsizetype count = maxItems + 3;
    ValueList records;
    Value record = Value::record();
    QByteArray amf3Integers;
    QByteArray amf3Vector;
    // Items equal their own index, so the last value kept tells exactly where the list was cut.
    for (qsizetype index = 0; index < count; ++index) {
        records.append(Value::record({{"n", index}}));
        record.set(u"k%1"_s.arg(index), index);
        amf3Integers += hex("04") + u29(static_cast<quint32>(index));
        amf3Vector += bigEndian(qint32(index));
    }
    const Value lastKept(maxItems - 1);
    // The list is AMF0's object 0, and so its record `maxItems + 1`, dropped, is object `maxItems + 2`.
    const QByteArray toDropped = hex("07") + bigEndian(quint16(maxItems + 2));
    const struct {
        const char *form;
        QByteArray bytes;
        Value last;
        ValueList after;
    } cases[] = {
        {"AMF0 list",
         amf::encode({Value::list(records)}) + toDropped,
         records.at(maxItems - 1),
         {records.at(maxItems + 1)}},
        {"AMF0 record", amf::encode({record}), lastKept, {}},
        {"AMF3 list", hex("11 09") + inlineHeader(count) + hex("01") + amf3Integers, lastKept, {}},
        {"AMF3 vector", hex("11 0D") + inlineHeader(count) + hex("00") + amf3Vector, lastKept, {}},
    };
    for (const auto &[form, bytes, last, after] : cases) {
        const std::optional<ValueList> decoded = amf::decode(bytes + hex("0101"));
        ASSERT_TRUE(decoded) << form;
        EXPECT_EQ(decoded->at(0).size(), maxItems) << form;
        EXPECT_EQ(decoded->at(0).values().last(), last) << form;
        // What follows the shortened value must be intact: for the AMF0 list, the dropped record
        // found by its reference, then the final true.
        EXPECT_TRUE(decoded->sliced(1) == after + ValueList{true}) << form;
    }
}

} // namespace
