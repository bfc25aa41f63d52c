/*
 * Runs a whole application inside each test and plays the server's part by hand. The constructor
 * launches it through `restart`, which accepts the first connection and sends `init`; the sign-in
 * helpers then build a record and end in `signInWith`. A scripted launch refills `connections`,
 * and `server()` is its first entry, so nothing can be sent before a launch.
 */
#include "app_support/AppTest.h"

#include "core/window/MainWindow.h"
#include "platform/LocaleIDs.h"
#include "ui/popup/PopUpNoMoney.h"
#include "ui/popup/PopUpSystem.h"

#include <QQuickWindow>

namespace {

const QString myNick = u"Алиса"_s;

QString noCoinsWith(const QString &text)
{
    return u"No coins: "_s + text;
}

} // namespace

AppTest::AppTest()
    : launchConfig{.langDefaultCode = LocaleIDs::RU,
                   .chatServer = u"chat.test"_s,
                   .dorveskSiteUrl = u"http://account.test/"_s,
                   .channelSiteUrl = u"http://channels.test/"_s,
                   .logCollectorUrl = u"http://logs.test/"_s}
{
    restart();
}

AppTest::~AppTest()
{
    quit();
}

// Tears down from the outside in: the driver holds a reference to the window that `m_mainWindow`
// made, so it goes first, and the application goes last. Calling it again is harmless, as the
// pointers are then null.
void AppTest::quit()
{
    m_driver.reset();
    m_mainWindow.reset();
    m_app.reset();
    connections.clear();
    flushEvents();
}

void AppTest::relaunch()
{
    relaunchWith([this] {
        auto connection = std::make_unique<ScriptedConnection>();
        connections.append(connection.get());
        return connection;
    });
}

void AppTest::relaunchWith(const QX::ConnectionFactory &makeConnection)
{
    quit();
    auto accounts = std::make_unique<ScriptedAccounts>();
    // Taken before the move below, which hands the object to the application; the pointer is good
    // only until the next `quit`.
    m_accounts = accounts.get();
    m_app = std::make_unique<QX>(platform, launchConfig, makeConnection, std::move(accounts));
    m_app->start();
}

void AppTest::restart()
{
    relaunch();
    server().accept();
    sendInit();
}

void AppTest::sendInit()
{
    server().sendList(u"init"_s, init.arguments());
}

void AppTest::signInWith(const Value &record)
{
    server().send(u"logIn"_s, record, Value::record(), false, "device-1");
}

void AppTest::signIn(records::Fields fields)
{
    signInWith(records::ownUser(myNick, fields));
}

void AppTest::signInAsVip(records::Fields fields)
{
    Value record = records::ownUser(myNick);
    // Lays the VIP record over the own one, so the result has both the VIP keys and those that
    // only the user's own client gets. `fields` are already part of the VIP record and win over
    // both.
    for (const Value::Entry &entry : records::vip(myNick, fields).entries())
        record.set(entry.key, entry.value);
    signInWith(record);
}

void AppTest::signInAsModerator(int level, records::Fields fields)
{
    // The level has to be known before the `logIn` record arrives.
    makeModerator(myId, level);
    signIn(fields);
}

void AppTest::signInAsAdmin(records::Fields fields)
{
    signInWith(records::ownUser(myNick, fields).set(u"admin"_s, true));
}

void AppTest::makeModerator(const QString &userId, int level)
{
    // `init` carries the level into later launches, and the application's own table gives it to
    // the current run.
    init.moderators.set(userId, level);
    ModerLevels levels = app().moderators();
    levels.insert(userId, level);
    app().setModerators(levels);
}

QXUserPtr AppTest::user(const QString &nick, records::Fields fields)
{
    return QXUser::createFromFMS(records::user(nick, fields));
}

// Tries the popups that have a text of their own before it falls back on the class name. The "No
// coins: " prefix, shared with `noCoinsNotice`, keeps that popup apart from a system popup with
// the same text.
QString AppTest::shown()
{
    if (const auto *popup = current<PopUpSystem>())
        return popup->text();
    if (const auto *popup = current<PopUpNoMoney>())
        return noCoinsWith(popup->descr());
    const QXPopup *popup = popuper().currentPopup();
    return popup ? popup->metaObject()->className() : "";
}

QString AppTest::noCoinsNotice(const TextKey &key)
{
    return noCoinsWith(Str::getBase(key));
}

WindowDriver &AppTest::window()
{
    // `quit` drops the driver, so the first use after a relaunch builds a new window.
    if (!m_driver) {
        m_mainWindow = std::make_unique<MainWindow>();
        QQuickWindow *quickWindow = m_mainWindow->window();
        if (!quickWindow)
            throw std::runtime_error("The main window could not be loaded");
        quickWindow->setProperty("hasStarted", true);
        m_driver = std::make_unique<WindowDriver>(*quickWindow);
    }
    return *m_driver;
}

void AppTest::showInGallery(const QString &name, const std::function<void()> &open)
{
    gallery::window(name, window(), [&open] {
        if (open) {
            popuper().hideAll();
            open();
        }
    });
}
