#include "support/Testing.h"
#include "ui/richtext/RichColumn.h"
#include "ui/richtext/RichDocument.h"
#include "ui/richtext/RichFlow.h"

#include <QTextLayout>

namespace {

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

    EXPECT_EQ(measured, 6);
    EXPECT_EQ(atEnd.back().paragraph->id, "9999");
    EXPECT_EQ(atEnd.back().top + rowHeight, column.bottom());
}

TEST_F(RichColumnTest, ScrollingUpIntoEstimatedRowsMovesNothingInSight)
{
    const RichColumn::Placed watched = column.placeAtEnd(windowHeight, measure).front();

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

    EXPECT_EQ(kept.document()->toRawText(), u"second\u2028half\u2029fourth\u2029"_s);
    EXPECT_EQ(kept.layout()->lineCount(), 2);
}

TEST(RichDocument, BreaksAWordOfAnyLengthWithinTheWidth)
{
    RichFlow flow;
    RichDocument document;
    for (const int length : {80, 100'000}) {
        RichBlock &block = document.block(flow.append(line(QString(length, u'ж'))));
        block.layOut(200);

        const QTextLayout &layout = *block.textBlock().layout();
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
    const int label = int(block.textBlock().text().indexOf(QChar::ObjectReplacementCharacter));

    for (int width = 100; width < 200; ++width) {
        block.layOut(width);
        ASSERT_EQ(layout.lineForTextPosition(label).lineNumber(), layout.lineForTextPosition(label + 2).lineNumber())
            << width;
    }
    EXPECT_EQ(layout.lineCount(), 1);
}

} // namespace
