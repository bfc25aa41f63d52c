/*
 * Loads the main view into the QML engine, prepares the window it yields and shows it, then
 * announces that through QX.
 */
#include "core/window/MainWindow.h"

#include "core/QX.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "ui/Assets.h"
#include "ui/EngineSetup.h"
#include "ui/FramePacer.h"

#include <QIcon>
#include <QQmlComponent>
#include <QQuickWindow>

using namespace Qt::StringLiterals;

MainWindow::MainWindow()
{
    setUpEngine(m_engine);
    QQmlComponent component(&m_engine, QUrl(u"qrc:/qt/qml/Vorlano/MainWindowView.qml"_s));
    m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
    // Also null when the root object is not a window; the steps below all need one.
    if (!m_window) {
        qWarning().noquote() << component.errorString();
        return;
    }
    new FramePacer(*m_window);
    m_window->setIcon(QPixmap::fromImage(Assets::image(u"app_icon"_s)));
    Platform::current().device().attach(m_window.get());
    m_window->show();
    Q_EMIT QX::app().addToStageApp();
}

// Defined here because deleting the window needs the complete QQuickWindow, which the header only
// declares.
MainWindow::~MainWindow() = default;
