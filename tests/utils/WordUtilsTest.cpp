/*
 * Checks the choice of word forms by count, the filtering of text by character patterns and the
 * cutting of text to a length. Lengths are counted in UTF-16 units throughout, so emoji and
 * combining accents are the cases that matter most.
 */
#include "utils/WordUtils.h"

#include "support/Testing.h"

#include <climits>

using namespace WordUtils;

TEST(WordUtils, ChoosesTheRussianFormByTheLastDigits)
{
    const Forms forms{u"one"_s, u"few"_s, u"many"_s};
    // The last digit decides, except that positive counts ending in 11 to 14 take "many": 101 is
    // "one" but 111 is "many". Negative counts go by the last digit alone, so -11 is "one" and
    // -112 is "few".
    for (const int count : {1, 21, 101, -1, -11})
        EXPECT_EQ(getCorrectWord(count, forms), u"one"_s) << count;
    for (const int count : {2, 4, 22, 1034, -112})
        EXPECT_EQ(getCorrectWord(count, forms), u"few"_s) << count;
    // INT_MIN ends in 8; it is listed because its absolute value does not fit an int.
    for (const int count : {0, 5, 11, 14, 19, 20, 25, 111, 114, INT_MIN})
        EXPECT_EQ(getCorrectWord(count, forms), u"many"_s) << count;
    EXPECT_EQ(getFullCorrectWord(122, forms), u"122 few"_s);
}

TEST(WordUtils, OnlyExactlyOneIsSingularInEnglish)
{
    EXPECT_EQ(getFullCorrectWord_EN(1, u"coin"_s, u"coins"_s), u"1 coin"_s);
    for (const int count : {0, -1, 21})
        EXPECT_EQ(getCorrectWord_EN(count, u"coin"_s, u"coins"_s), u"coins"_s) << count;
}

TEST(WordUtils, NowhiteForbidsExactlyTheBreaksAndOddSpaces)
{
    std::vector<int> forbidden;
    // Going through every UTF-16 unit makes the list exact in both directions: a character wrongly
    // allowed fails the test just as one wrongly forbidden does.
    for (int code = 0; code <= 0xFFFF; ++code) {
        if (!allows(nowhite, QChar(code)))
            forbidden.push_back(code);
    }
    EXPECT_EQ(forbidden, (std::vector{0x08,   0x09,   0x0A,   0x0B,   0x0C,   0x0D,   0x85,   0xA0,   0x1680,
                                      0x180E, 0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006, 0x2007,
                                      0x2008, 0x2009, 0x200A, 0x2028, 0x2029, 0x202B, 0x202F, 0x205F, 0x3000}));
}

TEST(WordUtils, PatternsKeepWhatTheyAllowInOrder)
{
    EXPECT_EQ(applyPattern(u"a\tb-c ^😀\r\n"_s, nowhite), u"ab-c ^😀"_s);
    // The hyphen, the underscore, the Ukrainian letters and the emoji go, while the space in front
    // of those letters stays.
    EXPECT_EQ(applyPattern(u"Ёж-09 azAZ_Аяё іїєґІЇЄҐ😀"_s, baseSimbols), u"Ёж09 azAZАяё "_s);
    // A hyphen at the end of a pattern stands for itself and opens no range.
    EXPECT_EQ(applyPattern(u"a-1b"_s, u"ab-"), u"a-b"_s);
}

TEST(WordUtils, ATextFilteredToNothingIsEmptyButNotNone)
{
    const QString filtered = applyPattern(u"\t\n"_s, nowhite);
    EXPECT_TRUE(filtered.isEmpty());
    EXPECT_FALSE(filtered.isNull());
    // Only a null text gives null back, so callers can still tell "no text" from "nothing left".
    EXPECT_TRUE(applyPattern({}, nowhite).isNull());
}

TEST(WordUtils, ABoundedTextIsCutBetweenCharactersAsAReaderSeesThemAndMarked)
{
    const QString accents = u"\u0301"_s.repeated(10);
    const struct {
        QString text;
        qsizetype limit;
        QString bounded;
    } cases[] = {
        {u"abcde"_s, 5, u"abcde"_s}, {u"abcdef"_s, 5, u"abcd…"_s},
        {u"abc😀x"_s, 5, u"abc…"_s},  {u"abce\u0301x"_s, 5, u"abc…"_s},
        {u"ab🇺🇦cd"_s, 5, u"ab…"_s},  {u"e"_s + accents, 5, u"e"_s + accents.left(3) + u"…"_s},
    };
    for (const auto &[text, limit, expected] : cases) {
        EXPECT_EQ(bounded(text, limit), expected) << text.toStdString();
        EXPECT_LE(bounded(text, limit).size(), limit);
    }
}

TEST(WordUtils, ATextOfPartsIsCutAsTheWholeWouldBeWithoutTakingWhatLiesPastItsLimit)
{
    const QStringList parts{u"ab"_s, u""_s, u"c😀"_s, u"e\u0301\u0301"_s, u"fgh"_s};
    const QString whole = parts.join(QString());
    // The whole has 11 units, so limits from 0 to 12 put the cut at every place, also inside the
    // emoji, between the accents and at the seams of the parts.
    for (qsizetype limit = 0; limit <= whole.size() + 1; ++limit) {
        rtmp::BoundedText text(limit);
        for (const QString &part : parts)
            text.append(part);
        EXPECT_EQ(text.text(), bounded(whole, limit)) << limit;
        // Full means that something was left out: at a limit of exactly 11 the text fits and is
        // not full.
        EXPECT_EQ(text.isFull(), whole.size() > limit) << limit;
    }

    rtmp::BoundedText text(10);
    text.append(QString(16'000'000, u'x'));
    EXPECT_EQ(text.room(), 0);
    EXPECT_EQ(text.text(), u"xxxxxxxxx…"_s);
}
