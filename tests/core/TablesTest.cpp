/*
 * Checks the tables of channels, effects, presents and their texts against the data the server
 * sends. Each import takes a record or an XML document and updates slots that other code looks up
 * by id, so the tests watch both the converted values and whether pointers taken earlier stay
 * usable. Malformed, missing and oversized input is part of most cases. The last test ties the
 * tables to the language bundles and the picture assets.
 */
#include "app_support/AppTest.h"
#include "community/effects/EffectsTable.h"
#include "economy/present/QXPresentTable.h"
#include "tv/tvchannels/TVChannels.h"
#include "ui/Assets.h"
#include "utils/WordUtils.h"

namespace {

using TablesTest = AppTest;

TEST_F(TablesTest, ChannelsAreMergedAndKeepTheirIdentity)
{
    TVChannels &table = app().tvChannels();
    // Taken before the import and compared after it: a channel that is already known is updated in
    // place, so pointers held elsewhere stay valid.
    const TVChannel *first = table.getChannel(u"1"_s);
    table.importFMS(Value::record({
        {"1", Value::record({{"title", "Новый"}, {"rating", "high"}})},
        {"9", records::channel("Девятый", {{"rating", 250}, {"wowza", 1}})},
    }));

    EXPECT_EQ(table.channels().keys(), QStringList({"1", "2", "3", "9"}));
    ASSERT_EQ(table.getChannel(u"1"_s), first);
    EXPECT_EQ(first->title(), "Новый");
    // Fields that the new record leaves out are reset, not kept from the previous one.
    EXPECT_EQ(first->level(), 0);
    EXPECT_TRUE(first->showTitle().isNull());
    // The sort value is ten million less the rating: 250 gives 9'999'750, and the text "high"
    // counts as 0.
    EXPECT_EQ(first->ratingForSort(), 10'000'000);
    EXPECT_EQ(table.getChannel(u"9"_s)->ratingForSort(), 9'999'750);
    EXPECT_TRUE(table.isWowza(u"9"_s));
    // Asking about an unknown channel is allowed and gives false or an empty title.
    EXPECT_FALSE(table.isWowza(u"8"_s));
    EXPECT_EQ(table.getTitle(u"8"_s), "");
}

TEST_F(TablesTest, AnXmlListReplacesTheChannelsAndPrefersTheHighQuality)
{
    TVChannels table;
    table.importFMS(Value::record({{"old", records::channel("Старый")}}));
    // For a repeated id the hq entry wins over the plain ones both before and after it, so the
    // result does not depend on their order. Channel b shows that label serves as the title too.
    table.importXML(R"(<channels>
        <channel id="a"><stream>a-low</stream><name>A</name></channel>
        <channel id="a" hq="1"><stream>a-high</stream><name>A HD</name></channel>
        <channel id="a"><stream>a-late</stream><name>A</name></channel>
        <channel id="b"><logo/><label>B</label><stream>b</stream></channel>
    </channels>)");

    ASSERT_EQ(table.channels().keys(), QStringList({"a", "b"}));
    EXPECT_EQ(table.getChannel(u"a"_s)->url(), "a-high");
    EXPECT_EQ(table.getTitle(u"a"_s), "A HD");
    EXPECT_EQ(table.getTitle(u"b"_s), "B");
}

TEST_F(TablesTest, AnXmlListPastItsCountKeepsTheFirstChannelsWithTheirTextsCut)
{
    TVChannels table;
    // Channel 0 carries 100'000 characters in both its stream and its name, to check that each is
    // cut to maxLabelLength.
    QByteArray document = "<channels><channel id=\"0\"><stream>" + QByteArray(100'000, 's') + "</stream><name>"
                          + QByteArray(100'000, 'n') + "</name></channel>";
    // Twice the allowed number of channels is sent. The import must stop at maxChannels instead of
    // rejecting the whole list.
    for (qsizetype index = 1; index < TVChannels::maxChannels * 2; ++index)
        document += "<channel id=\"" + QByteArray::number(index) + "\"><stream>s</stream><name>n</name></channel>";
    table.importXML(document + "</channels>");

    EXPECT_EQ(table.channels().size(), TVChannels::maxChannels);
    EXPECT_TRUE(table.getChannel(u"1"_s));
    EXPECT_EQ(table.getTitle(u"0"_s).size(), WordUtils::maxLabelLength);
    EXPECT_EQ(table.getChannel(u"0"_s)->url().size(), WordUtils::maxLabelLength);
}

TEST_F(TablesTest, EffectsTakeOnlyTheEntriesThatTheServerSends)
{
    EffectsTable &table = app().effectsTable();
    // The price is cut to an integer, 12.9 to 12, and the time goes from milliseconds to whole
    // seconds, 59'999 to 59. An id without a slot, effect_7, adds none.
    table.importFromFMS(Value::record({
        {"effect_1", Value::record({{"price", 12.9}, {"time", 59'999}, {"moder", 1}})},
        {"effect_7", Value::record({{"price", 1}})},
    }));

    const EffectSlot *frog = table.getSlot(u"effect_1"_s);
    EXPECT_EQ(std::tuple(frog->price(), frog->time(), frog->onlyModer()), std::tuple(12, 59, true));
    // An entry missing from the import keeps the values it had.
    EXPECT_EQ(table.getSlot(u"effect_4"_s)->time(), 240);
    EXPECT_EQ(EffectModel::createFromFMS(Value::record({{"type", "effect_1"}}))->slot(), frog);
    // The model is still created for an unknown type, so callers must expect a null slot.
    EXPECT_EQ(EffectModel::createFromFMS(Value::record({{"type", "effect_7"}}))->slot(), nullptr);
}

TEST_F(TablesTest, AnEffectWithFixedTextsKeepsThemInAnotherLanguage)
{
    EffectsTable &table = app().effectsTable();
    // Texts given literally must win over the language bundle, which would otherwise translate the
    // title after the change of locale.
    table.addSlot({"effect_1", "toad_effect", "Жаба", "жабу", "Чары", "Квакает", "Ква"});
    platform.bundles().setLocaleChain({u"uk_UA"_s});
    EXPECT_EQ(table.getSlot(u"effect_1"_s)->title(), "Чары");
}

TEST_F(TablesTest, APresentWithoutAPriceCostsAThousand)
{
    QXPresentTable table;
    const QXPresentSlot *deer = table.getSlot(u"present_exclusive_deer"_s);
    // An import without a record leaves the price at 0. The default of 1000 applies only when a
    // record is given.
    table.importFromFMS(nullptr);
    EXPECT_EQ(deer->price(), 0);

    // Zero, an undefined value and text that is no number all become 1000, while a negative price
    // is kept as it is.
    const std::pair<Value, int> cases[] = {{0, 1000},  {"300", 300},    {"dear", 1000},
                                           {12.9, 12}, {Value(), 1000}, {-5, -5}};
    for (const auto &[given, price] : cases) {
        table.importFromFMS(Value::record({{deer->id(), given}}));
        EXPECT_EQ(deer->price(), price) << given;
    }
}

TEST_F(TablesTest, TextsFollowTheLanguageAndEveryPictureExists)
{
    signIn();
    platform.bundles().setLocaleChain({u"uk_UA"_s});
    EXPECT_EQ(app().effectsTable().getSlot(u"effect_5"_s)->rodTitle(), "вівцю");
    EXPECT_EQ(app().presentTable().getSlot(u"present_exclusive_teddy"_s)->title(), "Ведмедик");
    // A signed-in user's nick is data from the server, so a change of language must not touch it.
    EXPECT_EQ(me().nick(), "Алиса");

    QStringList pictures;
    for (const EffectSlot *slot : app().effectsTable().hash())
        pictures << slot->icon();
    for (const QXPresentSlot *slot : app().presentTable().hash())
        pictures << slot->icon() << slot->miniIcon();
    // The size is checked as well because Each passes on an empty list, so empty tables would
    // otherwise go unnoticed.
    EXPECT_THAT(pictures, testing::AllOf(testing::SizeIs(22), testing::Each(testing::Truly(Assets::contains))));
}

} // namespace
