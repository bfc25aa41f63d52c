#pragma once

#include "ui_support/WindowDriver.h"

#include <QQmlEngine>
#include <QQuickWindow>

class QXPopuper;

/// The parts of a TestWindow that must exist before its driver.
struct TestScene {
    TestScene();

    QQmlEngine engine;
    QQuickWindow quickWindow;
};

/// A phone-sized window with the theme's ground and the tooltip, to show QML in. It needs a platform, and whatever
/// is handed to it must outlive it.
class TestWindow : private TestScene, public WindowDriver
{
public:
    TestWindow();
    /// Shows the layer's popups, above whatever is loaded.
    explicit TestWindow(QXPopuper &popuper);
    ~TestWindow();

    /// Replaces what was loaded before with an item that fills the window. QtQuick, its layouts and the client's
    /// modules are imported already: `load(u"QXChatView {}"_s, {{u"chat"_s, QVariant::fromValue(chat)}})`.
    QQuickItem *load(const QString &qml, const QVariantMap &properties = {});

private:
    std::unique_ptr<QQuickItem> create(const QString &qml, const QVariantMap &properties);

    std::unique_ptr<QQuickItem> m_toolTip;
    std::unique_ptr<QQuickItem> m_popups;
    std::unique_ptr<QQuickItem> m_content;
};
