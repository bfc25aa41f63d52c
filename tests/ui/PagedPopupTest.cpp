/*
 * Follows the life of the pages in a tabbed popup: when they are made, shown and taken away. Each
 * page writes these events into a diary owned by the popup, and the test reads it after each step.
 */
#include "ui/popup/PagedPopup.h"
#include "support/Testing.h"
#include "ui/popup/QXPopuper.h"

namespace {

/// Writes what happens to it into a shared diary.
class DiaryPage : public PopupPage
{
public:
    DiaryPage(QString name, QStringList &diary)
        : m_name(std::move(name))
        , m_diary(diary)
    {
    }

protected:
    void created() override { m_diary.append("new " + m_name); }
    void addedToDisplay() override { m_diary.append('+' + m_name); }
    void removedFromDisplay() override { m_diary.append('-' + m_name); }

private:
    QString m_name;
    QStringList &m_diary;
};

class DiaryPopup : public PagedPopup
{
public:
    using PagedPopup::PagedPopup;

    QStringList diary;

protected:
    std::shared_ptr<PopupPage> makePage(const QString &tab) override
    {
        // The tab "none" stands for a tab without a page.
        return tab == u"none" ? nullptr : makeShared<DiaryPage>(tab, diary);
    }
};

TEST(PagedPopupTest, APageIsBuiltOnceAndHearsOfEveryComingAndGoing)
{
    QXPopuper popuper;
    const auto popup = popuper.open<DiaryPopup>("a");
    // Reading also empties the diary, so each check sees only what is new.
    const auto news = [&] { return std::exchange(popup->diary, {}).join(", "); };
    EXPECT_EQ(news(), "new a, +a");

    for (const char *tab : {"b", "none", "a"})
        popup->setSelected(tab);
    // Page "a" returns without being made again.
    EXPECT_EQ(news(), "-a, new b, +b, -b, +a");

    popuper.open<QXPopup>();
    // Chosen while another popup covers this one, so page "c" is not made until the first hide()
    // uncovers it. The second hide() closes the popup itself.
    popup->setSelected("c");
    EXPECT_EQ(news(), "-a");
    popuper.hide();
    popuper.hide();
    EXPECT_EQ(news(), "new c, +c, -c");
}

} // namespace
