#include "rtmp/amf/Amf.h"
#include "rtmp/Hex.h"
#include "support/Testing.h"

using namespace rtmp;

namespace {

struct Sample {
    QByteArray digits;
    ValueList values;
};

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
        for (qsizetype length = 1; length < bytes.size(); ++length)
            EXPECT_FALSE(amf::decode(bytes.first(length))) << sample.digits.toStdString() << " cut to " << length;
    }
}

TEST(Amf, LengthsSurviveEachChangeOfTheirForm)
{
    for (const qsizetype length : {63, 64, 8191, 8192, 65535, 65536, (1 << 20) - 1, 1 << 20}) {
        const ValueList values{QString(length, u't'), QByteArray(length, 'b')};
        EXPECT_TRUE(amf::decode(amf::encode(values)) == values) << length;
    }
}

TEST(Amf, ReadsTheAmf0FormsThatOnlyOthersWrite)
{
    const Value record = Value::record({{"a", true}});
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
    const QByteArray collection = "43" + QByteArray("flex.messaging.io.ArrayCollection").toHex();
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
    const auto nested = [](int depth, const QByteArray &core) { return hex("0A00000001").repeated(depth) + core; };
    EXPECT_TRUE(amf::decode(nested(64, hex("05"))));
    EXPECT_FALSE(amf::decode(nested(65, hex("05"))));
    EXPECT_FALSE(amf::decode(hex("11") + hex("090301").repeated(100'000)));

    // Depth that is reached through a reference counts too.
    EXPECT_TRUE(amf::decode(nested(32, hex("05")) + nested(32, hex("070000"))));
    EXPECT_FALSE(amf::decode(nested(32, hex("05")) + nested(33, hex("070000"))));

    QByteArray doubling = hex("0A00000000");
    for (char previous = 0; previous < 40; ++previous)
        doubling += hex("0A00000002") + (hex("0700") + previous).repeated(2);
    EXPECT_FALSE(amf::decode(doubling));

    const QByteArray longText = hex("11 06 FFFF7F") + QByteArray((1 << 20) - 1, 'x');
    EXPECT_TRUE(amf::decode(longText + hex("11 0600")));
    EXPECT_FALSE(amf::decode(longText + hex("11 0600").repeated(1000)));
}

} // namespace
