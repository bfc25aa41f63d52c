/*
 * Compiles short QML snippets against the application's module and reads properties of the objects
 * they create, with the platform's clock moved by hand.
 */
#include "support/TestPlatform.h"
#include "support/Testing.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace {

class QmlHelpersTest : public testing::Test
{
protected:
    QmlHelpersTest() { engine.addImportPath(u"qrc:/qt/qml"_s); }

    std::unique_ptr<QObject> create(const QByteArray &qml)
    {
        QQmlComponent component(&engine);
        component.setData("import QtQuick; import Vorlano.Ui; " + qml, {});
        EXPECT_EQ(component.errorString(), QString());
        // The caller owns what the component creates. A snippet that does not compile gives null,
        // which the tests stop at.
        return std::unique_ptr<QObject>(component.create());
    }

    TestPlatform platform;
    QQmlEngine engine;
};

} // namespace

TEST_F(QmlHelpersTest, AnImageShowsAnAssetAtItsSize)
{
    const auto image = create(R"(Image { source: Assets.url("crown_18x16") })");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->property("sourceSize").toSize(), QSize(18, 16));
}

TEST_F(QmlHelpersTest, BindingsFollowTheServerTimer)
{
    const auto timer = create("ServerTimer { property int seconds: serverTime / 1000; running: true }");
    ASSERT_TRUE(timer);
    // The server time starts at 0 here, so 3000 ms / 1000 gives 3.
    platform.clock().advance(3s);
    EXPECT_EQ(timer->property("seconds").toInt(), 3);
}
