/*
 * Checks drawing down to single pixels: how a bitmap is stretched around its fixed borders, how
 * the QML item built for that behaves with and without a picture, and how millimetres become
 * pixels. The stretching test paints each source pixel in a colour that tells its position, so the
 * result can be read back as a string of column numbers.
 */
#include "support/TestPlatform.h"
#include "support/Testing.h"
#include "ui/drawing/DPIUtils.h"
#include "ui/drawing/ScaleBitmap.h"
#include "ui_support/TestWindow.h"

#include <QPainter>

namespace {

/// For each pixel along the middle of the result, the column of a 7 by 7 picture that it came from, or "." for none.
/// The picture is symmetric about its diagonal, so rows must come out as columns do.
std::string stretched(int length, QPoint offset = {})
{
    QImage picture(7, 7, QImage::Format_RGB32);
    for (int x = 0; x < 7; ++x) {
        // Red holds the column and green the row, so a result pixel names its source.
        for (int y = 0; y < 7; ++y)
            picture.setPixel(x, y, qRgb(x, y, 0));
    }
    QImage result(length, length, QImage::Format_ARGB32);
    // Pixels that are never drawn keep alpha 0 and come out as ".", while the picture itself is
    // opaque.
    result.fill(0);
    QPainter painter(&result);
    ScaleBitmap::draw(picture, painter, result.size(), {2, 2, 3, 3}, offset);

    std::string columns;
    for (int i = 0; i < length; ++i) {
        // Reading along the diagonal tests both directions at once; red and green differ if rows
        // and columns are stretched differently.
        const QRgb pixel = result.pixel(i, i);
        EXPECT_EQ(qRed(pixel), qGreen(pixel));
        columns += qAlpha(pixel) ? char('0' + qRed(pixel)) : '.';
    }
    return columns;
}

TEST(ScaleBitmap, StretchesOnlyTheMiddle)
{
    // At length 10 column 3 fills four pixels and the others appear once. At length 5 columns 2
    // and 3 drop out, and the outer ones survive. An offset of 2 moves the drawing up and left,
    // which cuts off columns 0 and 1 and leaves the last two pixels empty.
    EXPECT_EQ(stretched(7), "0123456");
    EXPECT_EQ(stretched(10), "0123333456");
    EXPECT_EQ(stretched(5), "01456");
    EXPECT_EQ(stretched(10, {2, 2}), "23333456..");
}

TEST(BitmapImageScale, DrawsItsPictureAtItsOwnSizeAndNothingWithoutOne)
{
    const TestPlatform platform;
    TestWindow window;
    QQuickItem *item = window.load(u"BitmapImageScale { s9X: 10; s9Y: 10; s9W: 12; s9H: 12 }"_s);
    const QColor ground = window.window().color();
    EXPECT_EQ(window.screenshot().pixelColor(350, 630), ground);

    // Set after the first screenshot, so the item must repaint itself when its source changes.
    item->setProperty("source", QUrl(u"qrc:/pictures/green_but.png"_s));
    const QImage shot = window.screenshot();
    EXPECT_NE(shot.pixelColor(350, 630), ground);
    EXPECT_EQ(shot.pixelColor(359, 639), ground) << "the round corner keeps its size";
}

TEST(DPIUtils, AnInchIsTheScreensDensityClass)
{
    const TestPlatform platform;
    for (const auto &[density, inch] : {std::pair{96, 160}, {199, 160}, {200, 240}, {441, 320}}) {
        // Changed while the platform is running, so the density has to be read anew at each
        // conversion. The pair 199 and 200 marks the step from one class to the next.
        platform.device().density = density;
        EXPECT_DOUBLE_EQ(DPIUtils::mmToPx(25.4), inch);
    }
}

} // namespace
