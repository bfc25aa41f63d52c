/*
 * Checks that the table has 56 smile codes and that each of them leads to a loadable picture
 * unlike the others.
 */
#include "chat/smiles/SmilesTable.h"

#include "support/Testing.h"
#include "ui/Assets.h"

TEST(SmilesTable, GivesEachOfItsCodesAPictureOfItsOwn)
{
    const SmilesTable table;
    EXPECT_EQ(table.hash().size(), 56);
    EXPECT_EQ(table.hash().value(u"rofl"_s), u"smile_rofl"_s);

    QList<QImage> pictures;
    for (const QString &name : table.hash()) {
        const QImage picture = Assets::image(name);
        // Compares pixels, not names, with the pictures so far.
        EXPECT_FALSE(picture.isNull() || pictures.contains(picture)) << qPrintable(name);
        pictures += picture;
    }
}
