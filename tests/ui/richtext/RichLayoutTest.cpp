/*
 * Checks rich text without a window, in three parts: a column that places the paragraphs in sight,
 * a document that lays them out, and a paragraph that cuts itself at a limit. The column gets
 * heights from a function passed to it, here a counter with a fixed row height. The document hands
 * out a block for a paragraph, and a sweep drops the blocks not asked for since the sweep before.
 */
#include "support/Testing.h"
#include "ui/richtext/RichColumn.h"
#include "ui/richtext/RichDocument.h"
#include "ui/richtext/RichFlow.h"

#include <QTextLayout>

namespace {

// The text doubles as the paragraph's id, so that tests can find a line by what it says.
RichParagraph line(const QString &text)
{
    return {{RichSpan{text, 0xFFFFFF}}, text};
}

class RichColumnTest : public testing::Test
{
protected:
    static constexpr qreal rowHeight = 40;
    static constexpr qreal windowHeight = 100;

    RichColumnTest()
    {
        for (int number = 0; number < 10'000; ++number)
            flow.append(line(QString::number(number)));
        column.setParagraphs(flow.paragraphs(), 0);
    }

    RichFlow flow;
    RichColumn column;
    int measured = 0;
    RichColumn::Measure measure = [this](const RichParagraphPtr &) {
        ++measured;
        return rowHeight;
    };
};

TEST_F(RichColumnTest, MeasuresOnlyWhatTheWindowShows)
{
    EXPECT_EQ(column.place(0, windowHeight, measure).front().paragraph->id, "0");
    const auto atEnd = column.placeAtEnd(windowHeight, measure);

    // Rows of 40 in a window of 100 make three at the top (0, 40, 80) and three at the end; the
    // other 9,994 are never measured.
    EXPECT_EQ(measured, 6);
    EXPECT_EQ(atEnd.back().paragraph->id, "9999");
    EXPECT_EQ(atEnd.back().top + rowHeight, column.bottom());
}

TEST_F(RichColumnTest, ScrollingUpIntoEstimatedRowsMovesNothingInSight)
{
    const RichColumn::Placed watched = column.placeAtEnd(windowHeight, measure).front();

    // The window now runs from 60 above the watched row to its lower edge, 40 below its top. That
    // takes in two rows measured for the first time and the watched one, whose top must not move
    // when real heights replace estimates.
    const auto placed = column.place(watched.top - 60, windowHeight, measure);

    ASSERT_EQ(placed.size(), 3U);
    EXPECT_EQ(placed.back().paragraph, watched.paragraph);
    EXPECT_EQ(placed.back().top, watched.top);
}

TEST_F(RichColumnTest, ChangesAboveAndBelowLeaveTheWindowWhereItIs)
{
    const RichColumn::Placed watched = column.place(5000, windowHeight, measure).front();

    flow.remove(flow.find("0"));
    flow.replace(flow.find("1"), line("new"));
    flow.append(line("last"));
    // 5000 is the window's top, passed so that the column can hold the rows there in place
    // although a row above them has gone.
    column.setParagraphs(flow.paragraphs(), 5000);

    const RichColumn::Placed first = column.place(5000, windowHeight, measure).front();
    EXPECT_EQ(first.paragraph, watched.paragraph);
    EXPECT_EQ(first.top, watched.top);
}

TEST(RichDocument, ParagraphsComeAndGoWithoutLayingTheOthersOutAgain)
{
    RichFlow flow;
    RichDocument document;
    for (const char *text : {"first", "second\nhalf", "", "third"})
        document.block(flow.append(line(text))).layOut(200);
    document.sweep();

    const QTextBlock kept = document.block(flow.paragraphs()[1]).textBlock();
    document.block(flow.append(line("fourth"))).layOut(200);
    document.sweep();

    // "first", the empty line and "third" were not asked for between the two sweeps and are gone.
    // Each span stands between the isolate marks U+2068 and U+2069, the line feed has become
    // U+2028, and U+2029 ends each block.
    EXPECT_EQ(kept.document()->toRawText(), u"\u2068second\u2028half\u2069\u2029\u2068fourth\u2069\u2029"_s);
    // The layout made before the first sweep is still there, though this block was not laid out
    // again.
    EXPECT_EQ(kept.layout()->lineCount(), 2);
}

TEST(RichDocument, BreaksAWordOfAnyLengthWithinTheWidth)
{
    RichFlow flow;
    RichDocument document;
    for (const int length : {80, int(RichParagraph::defaultLimit)}) {
        RichBlock &block = document.block(flow.append(line(QString(length, u'ж'))));
        block.layOut(200);

        const QTextLayout &layout = *block.textBlock().layout();
        // 80 letters must take at least three lines, as 80 / 40 = 2 has to be exceeded.
        EXPECT_GT(layout.lineCount(), length / 40);
        EXPECT_LE(layout.lineAt(1).naturalTextRect().right(), 200);
    }
}

TEST(RichDocument, ALabelStaysOnTheLineOfItsWordAtAnyWidth)
{
    RichFlow flow;
    RichDocument document;
    const RichPicture coin{.name = "point_18x18", .isLabel = true};
    RichBlock &block = document.block(flow.append({{RichSpan{"a prize of "}, coin, RichSpan{" +4000 "}}}));
    const QTextLayout &layout = *block.textBlock().layout();
    // A picture takes up one character of the block's text, the object replacement character.
    const int label = int(block.textBlock().text().indexOf(QChar::ObjectReplacementCharacter));
    const int labelled = int(block.textBlock().text().indexOf(u'+'));

    // The span after the coin begins with a space, where a line could normally break, so each
    // width is tried for a break between coin and number.
    for (int width = 100; width < 200; ++width) {
        block.layOut(width);
        ASSERT_EQ(layout.lineForTextPosition(label).lineNumber(), layout.lineForTextPosition(labelled).lineNumber())
            << width;
    }
    // At the last width, 199, everything fits on one line, so keeping the two together does not
    // force a break.
    EXPECT_EQ(layout.lineCount(), 1);
}

TEST(RichDocument, OutsideTextReordersOnlyItself)
{
    RichFlow flow;
    RichDocument document;
    QFont font(u"Roboto"_s);
    font.setPixelSize(14);
    document.setStyle(font, Qt::black);
    // The nick opens an override that it never closes, and the next span closes more than it
    // opens; neither may disturb its neighbours.
    RichBlock &block = document.block(
        flow.append({{RichLink{{{u"\u202Eevil"_s, 0x00CCFF}}},
                      RichSpan{u"\u2067 says\u2069\u2069\u202C hello"_s, 0xFFFFFF}, RichSpan{" and bye", 0xFFFFFF}}}));
    block.layOut(400);
    const QString text = block.textBlock().text();
    const QTextLine line = block.textBlock().layout()->lineAt(0);
    // Where the cursor stands between the first two letters of the word's first occurrence.
    const auto x = [&](const QString &word) { return line.cursorToX(int(text.indexOf(word)) + 1); };

    // The override runs the nick from right to left, so the place after its "e" lies to the right
    // of the place after its "v".
    EXPECT_GT(x("evil"), x("vil")) << "the nick keeps its own order";
    EXPECT_LT(x("evil"), x("says"));
    EXPECT_LT(x("says"), x("hello"));
    EXPECT_LT(x("hello"), x("and"));
    EXPECT_LT(x("and"), x("bye"));

    // The marks that isolate each span come from another font, which must not make a line taller.
    RichBlock &plain = document.block(flow.append({{RichLink{{{"Борис", 0x00CCFF}}}, RichSpan{" says", 0xFFFFFF}}}));
    plain.layOut(400);
    QTextLayout reference(u"Борис says"_s, font);
    reference.beginLayout();
    reference.createLine();
    reference.endLayout();
    EXPECT_EQ(plain.textBlock().layout()->lineAt(0).height(), reference.lineAt(0).height());
}

} // namespace

TEST(RichParagraph, KeepsWhatFitsInItsLimitAPictureCountingOneAndEndsInAMarkOfTheTextsColour)
{
    RichParagraph paragraph(8);
    paragraph.addSpan(u"abc"_s, 0xFFFFFF);
    paragraph.addPicture(u"smile"_s);
    paragraph.addLink({{{u"nick"_s, 0x00CCFF}, {u"VIP"_s, 0x00CCFF, true}}});
    paragraph.addSpan(u"past the limit"_s, 0xFFFFFF);
    paragraph.addPicture(u"smile"_s);
    EXPECT_TRUE(paragraph.isCut());
    // 3 letters, 1 picture and 4 letters fill the limit of 8, so "VIP" gives way to the mark, and
    // later additions are ignored. Pictures add nothing to the plain text.
    EXPECT_EQ(paragraph.plainText(), u"abcnick…"_s);
    ASSERT_EQ(paragraph.elements().size(), 3);
    EXPECT_EQ(std::get<RichLink>(paragraph.elements().back()).spans.back(), (RichSpan{u"…"_s, 0x00CCFF}));

    RichParagraph full(4);
    full.addSpan(u"abcd"_s, 0x7E4136);
    // Exactly 4 of 4 is not a cut; the next element makes it one, and its mark takes the colour of
    // the text before it.
    EXPECT_FALSE(full.isCut());
    full.addPicture(u"smile"_s);
    EXPECT_EQ(full.elements().back(), RichElement(RichSpan{u"…"_s, 0x7E4136}));
    full.addSpan(u"e"_s, 0x7E4136);
    EXPECT_EQ(full.plainText(), u"abcd…"_s);
}
