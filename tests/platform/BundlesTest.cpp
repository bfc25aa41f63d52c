/*
 * Checks how texts are looked up along a chain of languages, and then compares the built-in
 * Russian and Ukrainian texts with the client's sources and with each other. The comparisons need
 * no running client: they parse the locale files and search them and the sources with regular
 * expressions.
 */
#include "platform/Bundles.h"
#include "platform/LocaleIDs.h"
#include "support/Sources.h"
#include "support/Testing.h"

#include <QSignalSpy>

using testing::IsEmpty;

namespace {

Bundles::Texts builtInTexts(const QString &locale)
{
    // `value()` throws on a file that does not parse, which fails the test.
    return Bundles::parse(contentsOf(u":/locale/%1/base.json"_s.arg(locale))).value();
}

/// The blanks and marks before and after a text's words, on which the lines that join it to a nick or an amount rely.
std::pair<QString, QString> edgesOf(const QString &text)
{
    // Both patterns also match nothing, so a text without marks gives empty edges. " (да!) " gives
    // " (" and "!) ".
    static const QRegularExpression leading(R"(^[\s«(—-]*)");
    static const QRegularExpression trailing(R"([\s.,:;!?…»)—-]*$)");
    return {leading.match(text).captured(), trailing.match(text).captured()};
}

} // namespace

TEST(Bundles, ReadsAlongTheChainInBothWays)
{
    Bundles bundles;
    const QSignalSpy changes(&bundles, &Bundles::changed);
    bundles.addTexts(LocaleIDs::RU, {{"both", "оба"}, {"russian", "только"}, {"blank", ""}});
    bundles.addTexts(LocaleIDs::UA, {{"both", "обидва"}});
    // Without a chain no language is asked, although both have the text.
    EXPECT_EQ(bundles.text("both"_key), "");

    bundles.setLocaleChain({LocaleIDs::UA, LocaleIDs::RU});

    // Counts from the start of the test: adding the texts announced nothing, and setting the chain
    // did so once.
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(bundles.text("both"_key), "обидва");
    // Qt's own lookup by id has to reach the same texts.
    EXPECT_EQ(qtTrId("both"), "обидва");
    EXPECT_EQ(bundles.text("russian"_key), "только");
    EXPECT_EQ(bundles.text("missing"_key), "");
    EXPECT_EQ(bundles.textOrKey("missing"_key), "missing");
    // A blank text counts as missing.
    EXPECT_EQ(bundles.textOrKey("blank"_key), "blank");
}

TEST(Bundles, BothLanguagesHaveEveryKeyThatTheSourcesUse)
{
    const QString sources = clientSources();
    const QStringList keys = matchesIn(sources, QRegularExpression(R"re("([^"\s]+)"_key|qsTrId\("([^"]+)"\))re"));
    // A key known to be in use guards against a pattern that finds nothing, with which the loop
    // below would pass unnoticed.
    ASSERT_THAT(keys, testing::Contains("store_was_damaged"));
    // Finds calls of `qsTrId` whose argument is not a single quoted key.
    EXPECT_THAT(matchesIn(sources, QRegularExpression(R"(qsTrId\((?!"[^"]+"\)).*)")), IsEmpty())
        << "A key that is not a literal cannot be checked";

    for (const QString locale : {LocaleIDs::RU, LocaleIDs::UA}) {
        const Bundles::Texts texts = builtInTexts(locale);
        for (const QString &key : keys)
            EXPECT_FALSE(texts.value(key).isEmpty()) << qPrintable(locale + " lacks " + key);
    }
}

TEST(Bundles, TheTwoLanguagesMatchInKeysAndPlaceholders)
{
    // Matches forms such as {0} and %1, and the words from and to where they stand between percent
    // signs or at the ends of a text.
    const QRegularExpression placeholder(R"(\{\d\}|%\d|(?<=^|%)(?:from|to)(?=%|$))");
    // Ukrainian does not use these letters, so one of them betrays a text left in Russian.
    const QRegularExpression russianLetter("[ыэъё]", QRegularExpression::CaseInsensitiveOption);
    const Bundles::Texts russian = builtInTexts(LocaleIDs::RU);
    const Bundles::Texts ukrainian = builtInTexts(LocaleIDs::UA);

    // Equal sizes, with each Ukrainian key found in Russian, mean equal sets of keys.
    EXPECT_EQ(russian.size(), ukrainian.size());
    for (const auto &[key, text] : ukrainian.asKeyValueRange()) {
        SCOPED_TRACE(qPrintable(key));
        EXPECT_TRUE(russian.contains(key));
        EXPECT_EQ(matchesIn(text, placeholder), matchesIn(russian.value(key), placeholder));
        EXPECT_THAT(matchesIn(text, russianLetter), IsEmpty());
    }
}

TEST(Bundles, TheTwoLanguagesBeginAndEndEachTextAlike)
{
    const Bundles::Texts russian = builtInTexts(LocaleIDs::RU);
    for (const auto &[key, text] : builtInTexts(LocaleIDs::UA).asKeyValueRange())
        EXPECT_EQ(edgesOf(text), edgesOf(russian.value(key))) << qPrintable(key);
}
