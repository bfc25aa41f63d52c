#include "support/ExpectWarning.h"

#include <QGuiApplication>
#include <gmock/gmock.h>

#ifdef __has_feature
#if __has_feature(address_sanitizer)
// NOLINTNEXTLINE(bugprone-reserved-identifier, readability-identifier-naming): the sanitizer's own hook
extern "C" const char *__lsan_default_suppressions()
{
    // Qt 6.4's software renderer, which offscreen windows use, forgets the textures of a destroyed window.
    return "leak:libfontconfig\nleak:QSGTexture::QSGTexture\n";
}
#endif
#endif

int main(int argc, char *argv[])
{
    testing::InitGoogleMock(&argc, argv);

    qputenv("QT_QPA_PLATFORM", qgetenv("VORLANO_TEST_QPA").isEmpty() ? "offscreen" : qgetenv("VORLANO_TEST_QPA"));
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    // Test traffic stays on loopback, whatever proxy the machine names; a test that needs one names its own.
    for (const char *proxy : {"http_proxy", "https_proxy", "all_proxy", "HTTPS_PROXY", "ALL_PROXY", "no_proxy"})
        qunsetenv(proxy);

    const QGuiApplication application(argc, argv);
    ExpectWarning::failTestsOnWarnings();
    const int result = RUN_ALL_TESTS();
    // A window leaves its textures to be deleted later.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}
