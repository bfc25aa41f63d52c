#pragma once

#include "app_support/Records.h"
#include "app_support/ScriptedAccounts.h"
#include "core/PreloaderConfig.h"
#include "core/QX.h"
#include "core/QXConfig.h"
#include "core/user/QXUserMe.h"
#include "support/ScriptedConnection.h"
#include "support/TestPlatform.h"
#include "support/Testing.h"
#include "ui/popup/QXPopuper.h"
#include "ui_support/Gallery.h"
#include "utils/Str.h"

class MainWindow;

/// The real application on a test platform, with the test as its chat server. A test begins as a guest of the Russian
/// edition, connected and initialised with `init`.
class AppTest : public testing::Test
{
protected:
    AppTest();
    ~AppTest() override;

    static QX &app() { return QX::app(); }
    static QXConfig &config() { return app().config(); }
    static QXUserMe &me() { return app().me(); }
    static QXPopuper &popuper() { return app().popuper(); }
    ScriptedConnection &server() const { return *connections.first(); }
    ScriptedAccounts &accounts() const { return *m_accounts; }
    void advance(std::chrono::milliseconds time) { platform.clock().advance(time); }

    /// Ends the run and starts another with `launchConfig`, up to its first attempt to connect. The store stays.
    void relaunch();
    /// The same, and on through the accepted connection and `init`.
    void restart();
    void sendInit();
    /// Like `relaunch`, on other connections than scripted ones.
    void relaunchWith(const QX::ConnectionFactory &makeConnection);
    void quit();

    // Each makes the user "Алиса", whose id is `myId`, with these fields on top of `records::ownUser`.
    void signIn(records::Fields fields = {});
    void signInAsVip(records::Fields fields = {});
    void signInAsModerator(int level = Moder::perm, records::Fields fields = {});
    void signInAsAdmin(records::Fields fields = {});
    void makeModerator(const QString &userId, int level = Moder::perm);

    /// Another member.
    static QXUserPtr user(const QString &nick, records::Fields fields = {});

    /// The current popup if it is a `Popup`, or null.
    template <typename Popup>
    static Popup *current()
    {
        return popuper().current<Popup>();
    }

    /// The current popup in a word, for comparing outcomes: the text of a system popup, one of the three functions
    /// below, the class name of any other popup, or empty when there is none.
    static QString shown();
    static QString notice(const TextKey &key) { return Str::getBase(key); }
    static QString noCoinsNotice(const TextKey &key = "not_enough_coins"_key);
    static QString guestNotice() { return u"PopUpStopToGuest"_s; }

    /// The application's real window, opened at the first use.
    WindowDriver &window();
    /// Puts the window through the gallery, with what `open` shows over a cleared popup layer.
    void showInGallery(const QString &name, const std::function<void()> &open = {});

    const QString myId = records::idOf(u"Алиса"_s);
    TestPlatform platform;
    /// The sites are http://account.test/, http://channels.test/ and http://logs.test/.
    PreloaderConfig launchConfig;
    records::Init init;
    /// Every connection of this run, oldest first. The first is the chat server's.
    QList<QPointer<ScriptedConnection>> connections;

private:
    void signInWith(const Value &record);

    ScriptedAccounts *m_accounts = nullptr;
    std::unique_ptr<QX> m_app;
    std::unique_ptr<MainWindow> m_mainWindow;
    std::unique_ptr<WindowDriver> m_driver;
};
