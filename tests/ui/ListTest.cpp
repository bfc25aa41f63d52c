/*
 * Checks a list pane together with the shared model behind it. The fixture binds one SharedList to
 * the pane and lets Qt's model tester watch each change; the tests alter the list and look at the
 * texts that the window shows.
 */
#include "platform/Shared.h"
#include "support/TestPlatform.h"
#include "support/Testing.h"
#include "ui/lists/SharedList.h"
#include "ui_support/TestWindow.h"

#include <QAbstractItemModelTester>

namespace {

std::shared_ptr<QObject> named(const QString &name)
{
    auto object = makeShared<QObject>();
    object->setObjectName(name);
    return object;
}

// The order of the members matters: the pane is loaded through the window and bound to the list,
// so both must exist before it.
class Lists : public testing::Test
{
protected:
    TestPlatform platform;
    SharedList<QObject> list;
    QAbstractItemModelTester tester{&list, QAbstractItemModelTester::FailureReportingMode::Warning};
    TestWindow window;
    QQuickItem *pane = window.load(uR"(ListPane {
        emptyText: "empty"
        delegate: ListRow { id: row; required property QtObject item; LineLabel { text: row.item.objectName } }
    })"_s,
                                   {{u"model"_s, QVariant::fromValue<SharedListModel *>(&list)}});
};

TEST_F(Lists, SaysWhenItIsLoadingOrEmpty)
{
    EXPECT_EQ(window.texts(), QStringList{u"empty"_s});
    pane->setProperty("loading", true);
    EXPECT_EQ(window.texts(), QStringList{u"Загрузка…"_s});
    // Loading is still set, but a pane that has rows shows them and not the notice.
    list.append(named(u"a"_s));
    EXPECT_EQ(window.texts(), QStringList{u"a"_s});
}

TEST_F(Lists, RowsGoBeforeTheirObjectsDo)
{
    list.assign({named(u"a"_s), named(u"c"_s)});
    list.insert(1, named(u"b"_s));
    EXPECT_LT(window.rectOf(u"b"_s).top(), window.rectOf(u"c"_s).top());

    // The second round finds no "a" any more, and removeAt() must take that result without
    // touching the other rows.
    for (int repeat = 0; repeat < 2; ++repeat)
        list.removeAt(list.indexOf([](const QObject &row) { return row.objectName() == u"a"; }));
    // Carries out pending deletions at once. A row that outlived its object would lose the name it
    // is bound to.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_THAT(window.texts(), testing::UnorderedElementsAre(u"b"_s, u"c"_s));

    list.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window.texts(), QStringList{u"empty"_s});
}

TEST_F(Lists, MakesOnlyTheRowsInSightAndScrollsByWheel)
{
    std::vector<std::shared_ptr<QObject>> rows;
    for (int i = 0; i < 5000; ++i)
        rows.push_back(named(QString::number(i)));
    list.assign(std::move(rows));
    // Of 5000 rows only those near the visible part may exist.
    EXPECT_LT(window.texts().size(), 40);

    window.wheel({100, 100}, -3);
    // Waits, because the scrolling need not be finished when the wheel event returns.
    EXPECT_TRUE(waitUntil([&] { return pane->property("contentY").toReal() > 0; }));
}

} // namespace
