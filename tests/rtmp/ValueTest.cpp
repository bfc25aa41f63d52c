/*
 * Pins down how a Value converts, compares, copies, prints and passes through JSON. Conversions
 * follow the rules of ECMAScript, with tables of expected results, and reading what is absent
 * gives the undefined Value instead of an error. The later tests build oversized or heavily shared
 * values, to show that texts and item counts stay within their limits.
 */
#include "rtmp/Value.h"
#include "rtmp/Bounds.h"
#include "support/Testing.h"

#include <QJsonValue>

namespace {

TEST(Value, EveryTypeConvertsToIntegerRealBooleanAndText)
{
    const double nan = qQNaN();
    const struct {
        Value value;
        // Fractions are dropped and the rest wraps modulo 2^32 into the signed range: 2147483648
        // becomes INT_MIN, and -4294967297, which is -2^32 - 1, becomes -1. NaN and the infinities
        // give 0.
        int integer;
        // Texts are trimmed and may be hexadecimal, but must be numbers as a whole, so "12 coins"
        // is NaN. A list goes by its text: {7} reads as "7" and so as 7, an empty one as "" and so
        // as 0.
        double real;
        // Only undefined, null, zero, NaN and the empty text are false; the text "0" is true,
        // unlike the number.
        bool flag;
        Value text;
    } cases[] = {
        {Value(), 0, nan, false, nullptr},
        {QString(), 0, 0, false, nullptr},
        {true, 1, 1, true, "true"},
        {-0.0, 0, 0, false, "0"},
        {-7.9, -7, -7.9, true, "-7.9"},
        {2147483648.0, INT_MIN, 2147483648.0, true, "2147483648"},
        {-4294967297.0, -1, -4294967297.0, true, "-4294967297"},
        {1e21, -559939584, 1e21, true, "1e+21"},
        {1.5e-7, 0, 1.5e-7, true, "1.5e-7"},
        {nan, 0, nan, false, "NaN"},
        {-qInf(), 0, -qInf(), true, "-Infinity"},
        {"", 0, 0, false, ""},
        {"0", 0, 0, true, "0"},
        {" 12.5e1\n", 125, 125, true, " 12.5e1\n"},
        {"0x1F", 31, 31, true, "0x1F"},
        {"12 coins", 0, nan, true, "12 coins"},
        {"inf", 0, nan, true, "inf"},
        {Value::date(1500), 1500, 1500, true, "1970-01-01T00:00:01.500Z"},
        {Value::date(1e300), 0, 1e300, true, "1e+300"},
        {Value::list(), 0, 0, true, ""},
        {Value::list({7}), 7, 7, true, "7"},
        {Value::list({1, nullptr, "a"}), 0, nan, true, "1,,a"},
        {Value::record(), 0, nan, true, "[object Object]"},
    };
    for (const auto &expected : cases) {
        SCOPED_TRACE(expected.value);
        EXPECT_EQ(expected.value.toInt(), expected.integer);
        EXPECT_THAT(expected.value.toReal(), testing::NanSensitiveDoubleEq(expected.real));
        EXPECT_EQ(expected.value.toBool(), expected.flag);
        // Wrapped in a Value because QString's own comparison takes a null text and an empty one
        // for equal, and the table tells them apart.
        EXPECT_EQ(Value(expected.value.toText()), expected.text);
    }
}

TEST(Value, ListsAndRecordsReadAlikeAndAnythingMissingIsUndefined)
{
    for (const Value &value : {Value::list({"a", nullptr}), Value::record({{"0", "a"}, {"1", nullptr}})}) {
        EXPECT_EQ(value[0], "a");
        EXPECT_EQ(value["0"], "a");
        EXPECT_TRUE(value.has("1"));
        EXPECT_EQ(value.keys(), QStringList({"0", "1"}));
        EXPECT_EQ(value.values(), ValueList({"a", nullptr}));
        // "01" is not another spelling of index 1, and a chain of lookups may run on through a
        // text and through undefined.
        for (const Value &missing : {value[2], value[-1], value["01"], value["id"], value[0]["x"][3]})
            EXPECT_EQ(missing, Value());
    }
}

TEST(Value, RecordsOfAnySizeKeepTheirOrder)
{
    for (const int size : {3, 33, 5000}) {
        Value record;
        QStringList keys;
        // Counting down makes the order of insertion differ from a sorted one, so a record that
        // sorted its keys would fail.
        for (int number = size; number > 0; --number) {
            keys.append(u"ключ%1"_s.arg(number));
            record.set(keys.last(), number);
        }
        // Removes the key that was set first, then overwrites one that remains, which must keep
        // its place. With size 3 the keys left are ключ2 and ключ1, in that order.
        record.remove(keys.takeFirst()).set(u"ключ2"_s, "again");

        EXPECT_EQ(record.keys(), keys);
        EXPECT_EQ(record["ключ2"], "again");
        EXPECT_EQ(record["ключ1"], 1);
    }
}

TEST(Value, ChangingACopyLeavesTheOthersAlone)
{
    const Value record = Value::record({{"id", 1}});
    Value copy = record;
    // The record stored under "self" is the copy as it stood then, {id: 2}, so no value comes to
    // contain itself.
    copy.set("id", 2).set("self", copy);
    EXPECT_EQ(record.describe(), "{id: 1}");
    EXPECT_EQ(copy.describe(), "{id: 2, self: {id: 2}}");
}

TEST(Value, ADescriptionIsCutAsAWholeWhereverItsLimitFalls)
{
    const Value value = Value::record({{"id", "7"}, {"tags", Value::list({1, nullptr, QByteArray("\x01\xFF")})}});
    const QString whole = value.describe();
    EXPECT_EQ(whole, R"({id: "7", tags: [1, null, <01ff>]})");
    // From nothing to one past the full length, so the cut falls once at each position, also
    // inside quotes, brackets and hex digits.
    for (qsizetype limit = 0; limit <= whole.size() + 1; ++limit)
        EXPECT_EQ(value.describe(limit), rtmp::bounded(whole, limit)) << limit;

    // Ten thousand references to one long text, and six levels of ten references each to the level below.
    Value tree = Value::list({"leaf"});
    for (int level = 0; level < 6; ++level)
        tree = Value::list(ValueList(10, tree));
    for (const Value &shared : {Value::list(ValueList(rtmp::maxItems, QString(3000, u'x'))), tree}) {
        const QString description = shared.describe(2000);
        // Written out in full, the tree has a million leaves. The description has to stop once its
        // limit is reached, and the mark of the cut counts towards the 2000.
        EXPECT_EQ(description.size(), 2000);
        EXPECT_TRUE(description.endsWith(rtmp::cutMark));
    }
}

TEST(Value, EqualityHeedsTypesButNotTheOrderOfKeys)
{
    // NaN equals NaN here, unlike in plain floating-point comparison, and 1 and 1.0 are the same
    // number.
    EXPECT_EQ(Value::record({{"a", 1}, {"b", qQNaN()}}), Value::record({{"b", qQNaN()}, {"a", 1.0}}));
    // Both have one field holding undefined, so comparing looked-up values alone would find them
    // equal; the key has to be present as well.
    EXPECT_NE(Value::record({{"a", Value()}}), Value::record({{"b", Value()}}));
    EXPECT_NE(Value(), Value::null());
    EXPECT_NE(Value(1), Value(true));
    EXPECT_NE(Value(1), Value("1"));
}

TEST(Value, TravelsThroughJson)
{
    const Value value = Value::record({{"empty", ""}, {"items", Value::list({1.5, true, nullptr, Value::record()})}});
    EXPECT_EQ(Value::parseJson(R"({"items": [1.5, true, null, {}], "empty": ""})"), value);
    EXPECT_EQ(Value::fromJson(value.toJson()), value);
    EXPECT_EQ(Value::parseJson("{broken"), Value());
}

TEST(Value, NeitherAConversionToTextNorJsonGivesMoreThanADecoderKeeps)
{
    using rtmp::maxItems;
    using rtmp::maxTextLength;
    const QString kept = rtmp::bounded(QString(maxTextLength * 2, u'x'), maxTextLength);
    // Each of the hundred texts is within the limit, but joined they are not, so the limit applies
    // to the result too.
    EXPECT_EQ(Value::list(ValueList(100, kept)).toText().size(), maxTextLength) << "a list of kept texts";
    EXPECT_EQ(Value(QByteArray(maxTextLength * 2, 'b')).toText().size(), maxTextLength);
    // Empty bytes give an empty text, not a null one, which would turn into the null Value.
    EXPECT_FALSE(Value(QByteArray()).toText().isNull());

    const QByteArray longText = '"' + QByteArray(maxTextLength * 2, 'x') + '"';
    const Value record = Value::parseJson("{" + longText + ": " + longText + "}");
    ASSERT_EQ(record.size(), 1);
    EXPECT_TRUE(record.entries().first().key == kept && record.entries().first().value == kept);
    // The array has maxItems + 1 elements, one more than is kept.
    EXPECT_EQ(Value::parseJson("[" + QByteArray("1,").repeated(maxItems) + "1]").size(), maxItems);
    QByteArrayList fields;
    // Runs up to and including maxItems, which makes one distinct key too many.
    for (qsizetype index = 0; index <= maxItems; ++index)
        fields.append('"' + QByteArray::number(index) + "\": 1");
    EXPECT_EQ(Value::parseJson("{" + fields.join(',') + "}").size(), maxItems);
}

} // namespace
