/*
 * Checks that the picture and font resources hold what the program asks for by name. Two lists of
 * names drive the test of sizes and pixel densities, while another test gathers the names from the
 * source tree itself, so a picture used in code but absent from the resources is found without
 * listing it here. The remaining tests cover the choice of density, the answer to unknown and
 * empty names, and the three font files.
 */
#include "ui/Assets.h"

#include "support/ExpectWarning.h"
#include "support/Testing.h"

#include <QDirIterator>
#include <QRawFont>
#include <QRegularExpression>

namespace {

// Line breaks and indentation only separate the names. Some names, such as chat_send_m and
// orange_but_l, stand in both lists and are simply checked twice.
const QString applicationTable = uR"(
    action_item_l action_item_m action_menu_item_l_over action_menu_item_m_over balloon bg2_corner bg2_l bg2_r books
    cam_logo_120x90 camera camera_16x16 camera_inline chat_close chat_close_over chat_moder chat_moder_perm
    chat_moder_sherif chat_select_tab_l chat_select_tab_m chat_send_m chat_send_m_over chat_send_r chat_tab_l
    chat_tab_l_flash chat_tab_l_over chat_tab_m chat_tab_m_flash chat_tab_m_over close_popup close_popup_over
    cow_effect cross_circle crown crown_18x16 delimetr dog_effect fame_0 fame_1 fame_10 fame_11 fame_12 fame_2
    fame_3 fame_4 fame_5 fame_6 fame_7 fame_8 fame_9 fanclublogo flag good_guy_effect hammer heart heart_break
    king_16x16 king_18x16 layer_pencil mail_16x16 megaphone_16x16 menu_c menu_l menu_r mini_point orange_bg_border
    orange_bg_border_90 orange_bg_corner orange_but_l orange_but_l_over orange_but_m orange_but_m_over pencil
    perm_moder pet_chat_icon pig_effect plus5_48x48 plus5_48x48_over point point_18x18 point_21x21
    present_exclusive_1 present_exclusive_1_44x44 present_exclusive_2 present_exclusive_2_44x44 present_exclusive_3
    present_exclusive_3_44x44 present_exclusive_4 present_exclusive_4_44x44 present_exclusive_5
    present_exclusive_5_44x44 present_exclusive_6 present_exclusive_6_44x44 present_exclusive_7
    present_exclusive_7_44x44 present_exclusive_8 present_exclusive_8_44x44 present_exclusive_9
    present_exclusive_9_44x44 priv_price_m priv_price_m_over priv_price_r priv_price_r_over private_l private_l_over
    private_m private_m_over question_white real_18x18 ruler sheep_effect sherif thumb thumb_up to_close
    to_close_over to_l to_l_over to_m to_m_over to_privat_close toad_effect touser universal_mini user_female
    user_male wand_hat)"_s;

const QString controlsTable = uR"(
    big_input_l big_input_m blue_but_l blue_but_l_over blue_but_m blue_but_m_over chat_input_l chat_input_m
    chat_send_m chat_send_m_over chat_send_r chat_send_r_over cross cross_over gr_but_l gr_but_l_over gr_but_m
    gr_but_m_over namer_bar_m namer_bar_m_over nav_bar_l nav_bar_l_over nav_bar_m nav_bar_m_over nav_bar_top
    orange_but_l orange_but_l_over orange_but_m orange_but_m_over upline upline_loaded)"_s;

// The raw strings begin with a line break and are indented; simplified() trims the ends and turns
// each run of whitespace into one space, so that split() yields no empty names.
QStringList namesIn(const QString &table)
{
    return table.simplified().split(u' ');
}

// The copy shares its pixels until fill() detaches it, so the original stays untouched. Size and
// format remain equal, which leaves the comparison to the pixels. A null image counts as blank
// too.
bool isBlank(const QImage &image)
{
    QImage blank = image;
    blank.fill(Qt::transparent);
    return image == blank;
}

} // namespace

TEST(Assets, HoldsBothTablesAtTheSizesThatTheNamesCarry)
{
    // Reads a size only from the end of a name, before an optional "_over": plus5_48x48_over gives
    // 48 by 48, while orange_bg_border_90 has no "x" part and is checked without a fixed size.
    const QRegularExpression sizeInName(uR"(_(\d+)x(\d+)(_over)?$)"_s);
    for (const QString &name : namesIn(applicationTable) + namesIn(controlsTable)) {
        SCOPED_TRACE(qPrintable(name));
        const QSize size = Assets::size(name);
        if (const auto match = sizeInName.match(name); match.hasMatch()) {
            EXPECT_EQ(size, QSize(match.captured(1).toInt(), match.captured(2).toInt()));
        }
        // The size is in logical pixels, so a 48 by 48 picture must have 144 by 144 real pixels at
        // density 3. Each density is tested for blankness separately.
        for (const int density : {1, 2, 3}) {
            const QImage image = Assets::image(name, density);
            EXPECT_EQ(image.size(), size * density);
            EXPECT_FALSE(isBlank(image));
        }
    }
}

TEST(Assets, HoldsEveryPictureThatTheSourcesName)
{
    // Matches both the QML form Assets.url("x") and the C++ form Assets::image(u"x"_s, ...). The
    // comma or bracket at the end requires the literal to be the whole argument, so names put
    // together at run time, like "fame_%1" with arg(), are passed over.
    const QRegularExpression use(uR"re(Assets(?:\.|::)(?:url|image|size)\(\s*u?"(\w+)"(?:_s)?\s*[,)])re"_s);
    QDirIterator sources(QStringLiteral(VORLANO_SOURCE_DIR "/src"), QDir::Files, QDirIterator::Subdirectories);
    // With a wrong directory the loop would never run and the test would pass without having read
    // a single source.
    ASSERT_TRUE(sources.hasNext());
    while (sources.hasNext()) {
        QFile source(sources.next());
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(source.readAll());
        for (const QRegularExpressionMatch &match : use.globalMatch(text))
            EXPECT_TRUE(Assets::contains(match.captured(1)))
                << qPrintable(match.captured() + " in " + source.fileName());
    }
}

TEST(Assets, FameLevelsLookDifferent)
{
    QList<QImage> icons;
    for (int level = 0; level < 13; ++level) {
        const QImage icon = Assets::image(u"fame_%1"_s.arg(level));
        // contains() compares pixels, so each icon is held against all the lower levels.
        EXPECT_FALSE(icons.contains(icon)) << level;
        icons += icon;
    }
}

TEST(Assets, ChoosesTheFormThatIsSharpOnTheScreen)
{
    // The ratio is rounded up and kept between 1 and 3: 1.25 takes the form of density 2, and 4.0
    // has to do with 3. The logical size stays 16 by 16, so layouts do not depend on the screen.
    for (const auto &[ratio, density] : {std::pair{0.5, 1}, {1.25, 2}, {2.0, 2}, {4.0, 3}}) {
        const QImage image = Assets::image(u"mail_16x16"_s, ratio);
        EXPECT_EQ(image.devicePixelRatio(), density);
        EXPECT_EQ(image.deviceIndependentSize(), QSizeF(16, 16));
    }
}

TEST(Assets, WarnsOfAnUnknownNameButNotOfAnEmptyOne)
{
    EXPECT_EQ(Assets::url(u"heart"_s), QUrl(u"qrc:/pictures/heart.png"_s));
    EXPECT_EQ(Assets::url({}), QUrl());

    // Declared after the lookup of the empty name, so it covers only the misspelt one.
    const ExpectWarning warning(u"hearth"_s);
    EXPECT_EQ(Assets::url(u"hearth"_s), QUrl());
}

TEST(Assets, ComeWithRobotoInThreeWeights)
{
    for (const QString &weight : {u"Regular"_s, u"Medium"_s, u"Bold"_s}) {
        // Loading from the resource path keeps an installed font from standing in. The letter ґ is
        // Ukrainian and missing from fonts that cover only the Russian alphabet.
        const QRawFont font(u":/fonts/Roboto-%1.ttf"_s.arg(weight), 14);
        EXPECT_TRUE(font.isValid() && font.supportsCharacter(u'ґ')) << qPrintable(weight);
    }
}
