/*
 * Compiles snippets of QML into items that fill one 360 by 640 window. The tooltip, the optional
 * popup layer and the loaded content all go through create(), which uses the same engine and makes
 * them siblings under the window's content item. load() then settles the window, so the item it
 * returns is already laid out.
 */
#include "ui_support/TestWindow.h"

#include "support/Testing.h"
#include "ui/EngineSetup.h"
#include "ui/popup/QXPopuper.h"

#include <QFile>
#include <QQmlComponent>

#include <stdexcept>

TestScene::TestScene()
{
    setUpEngine(engine);
    quickWindow.resize(360, 640);
}

TestWindow::TestWindow()
    : WindowDriver(quickWindow)
    , m_toolTip(create(u"Item { z: 2; readonly property color ground: Theme.ground; ToolTipSkin {} }"_s, {}))
{
    quickWindow.setColor(m_toolTip->property("ground").value<QColor>());
}

TestWindow::TestWindow(QXPopuper &popuper)
    : TestWindow()
{
    m_popups = create(u"QXPopuperView { z: 1 }"_s, {{u"popuper"_s, QVariant::fromValue(&popuper)}});
}

TestWindow::~TestWindow()
{
    // The items have to go before the engine and the window, which live in a base and are
    // destroyed after this body. Flushing here delivers what their destruction posted while both
    // still exist.
    m_content.reset();
    m_popups.reset();
    flushEvents();
}

QQuickItem *TestWindow::load(const QString &qml, const QVariantMap &properties)
{
    // The new item is complete before the assignment destroys the old one, so a snippet that
    // throws leaves the earlier content in place.
    m_content = create(qml, properties);
    settle();
    return m_content.get();
}

std::unique_ptr<QQuickItem> TestWindow::create(const QString &qml, const QVariantMap &properties)
{
    QByteArray source = "import QtQuick; import QtQuick.Layouts; import Vorlano.Ui; ";
    if (QFile::exists(u":/qt/qml/Vorlano/qmldir"_s))
        source += "import Vorlano; ";
    QQmlComponent component(&engine);
    component.setData(source + qml.toUtf8(), QUrl(u"qrc:/test.qml"_s));

    // Between beginCreate() and completeCreate() the bindings have not run yet, so they first see
    // the given properties, the parent and the size already set.
    std::unique_ptr<QQuickItem> item(
        component.isReady() ? qobject_cast<QQuickItem *>(component.beginCreate(engine.rootContext())) : nullptr);
    if (!item)
        throw std::runtime_error(component.errorString().toStdString());
    component.setInitialProperties(item.get(), properties);
    item->setParentItem(quickWindow.contentItem());
    item->setSize(quickWindow.size());
    item->property("anchors").value<QObject *>()->setProperty("fill", QVariant::fromValue(item->parentItem()));
    component.completeCreate();
    if (component.isError())
        throw std::runtime_error(component.errorString().toStdString());
    return item;
}
