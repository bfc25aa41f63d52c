// The application's life: building, start-up, the device and the end.

#include "core/QX.h"

#include "chat/ChatRoomBuffer.h"
#include "chat/QXChat.h"
#include "chat/composer/PopUpSendMessage.h"
#include "chat/menu/QXMenuShower.h"
#include "chat/smiles/ChatReplacer.h"
#include "chat/smiles/SmilesTable.h"
#include "community/effects/EffectsTable.h"
#include "core/AutoCloser.h"
#include "core/NavHistory.h"
#include "core/PreloaderConfig.h"
#include "core/QXConfig.h"
#include "core/accounts/AccountsManager.h"
#include "core/apiproxy/QXApiProxyGG.h"
#include "core/connect/QXLayoutConnect.h"
#include "core/preview/PrevLoader.h"
#include "core/translator/QXTranslator.h"
#include "core/user/QXFameTable.h"
#include "core/user/QXUserMe.h"
#include "economy/present/QXPresentTable.h"
#include "platform/Bundles.h"
#include "platform/Device.h"
#include "platform/LocalStore.h"
#include "platform/LocaleIDs.h"
#include "platform/Platform.h"
#include "profile/pet/PetTable.h"
#include "tv/QXLayout.h"
#include "tv/shell/PopUpMainMenu.h"
#include "tv/tvchannels/TVChannels.h"
#include "ui/popup/QXPopuper.h"
#include "utils/BitmapLoaderManager.h"

#include <QCoreApplication>
#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace {

// Registration sets and clears this. It is the first member of QX, so app() already works while
// the other members are built and still works while they are destroyed.
QX *theApp = nullptr;

/// Shared objects are deleted from the event loop, which has ended by the time that the application does.
void deleteReleasedObjects()
{
    // The null receiver covers the objects of the whole thread, and the event type leaves other
    // posted events in the queue.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Back closes one layer a press. With the menu open over one popup, the first press hides the
// menu, the second the popup, and the third steps back in the history.
void onDeviceKey(Device::Key key)
{
    QX &app = QX::app();
    switch (key) {
    case Device::Key::Back:
        // The menu lies over the popups and the screen, and a Back that closes it goes no further.
        if (app.menuShower().currentMenu())
            app.menuShower().hide();
        else if (app.popuper().visible())
            app.popuper().hide();
        else
            app.navHistory().back();
        break;
    case Device::Key::Home:
        app.showSelectView();
        app.popuper().hideAll();
        break;
    case Device::Key::Menu:
        // Pressing the key again while the main menu is the current popup does not open a second
        // one.
        if (!app.popuper().current<PopUpMainMenu>())
            app.popuper().open<PopUpMainMenu>();
        break;
    case Device::Key::Search:
        break;
    }
}

} // namespace

QX::Registration::Registration(QX &app)
{
    Q_ASSERT_X(!theApp, "QX", "there is one application at a time");
    theApp = &app;
}

QX::Registration::~Registration()
{
    // The other members are gone by now. Deletions that their destructors posted run here, while
    // app() can still be called, so the pointer is reset only afterwards.
    deleteReleasedObjects();
    theApp = nullptr;
}

// The parameter makeConnection is moved from early in the list, so later initialisers go through
// the member, as m_connector does. Likewise m_pictures reads the stored preloader configuration,
// which has the base addresses filled in, and not the parameter.
QX::QX(Platform &platform, const PreloaderConfig &preloaderConfig, ConnectionFactory makeConnection,
       std::unique_ptr<AccountsExtensions> accounts)
    : m_platform(platform)
    , m_makeConnection(std::move(makeConnection))
    , m_preloaderConfig(std::make_unique<PreloaderConfig>(preloaderConfig.withBaseAddresses()))
    , m_config(std::make_unique<QXConfig>())
    , m_connector(std::make_unique<QXTranslator>(m_makeConnection()))
    , m_api(std::make_unique<QXApiProxy>())
    , m_prevLoader(std::make_unique<PrevLoader>(PrevLoader::Kind::Previews))
    , m_emblemLoader(std::make_unique<PrevLoader>(PrevLoader::Kind::Emblems))
    , m_fameTable(std::make_unique<QXFameTable>())
    , m_effectsTable(std::make_unique<EffectsTable>())
    , m_petTable(std::make_unique<PetTable>())
    , m_presentTable(std::make_unique<QXPresentTable>())
    , m_tvChannels(std::make_unique<TVChannels>())
    , m_smilesTable(std::make_unique<SmilesTable>())
    , m_chatReplacer(std::make_unique<ChatReplacer>())
    , m_chatRoomBuffer(std::make_unique<ChatRoomBuffer>())
    , m_chat(std::make_unique<QXChat>())
    , m_menuShower(std::make_unique<QXMenuShower>())
    , m_me(makeShared<QXUserMe>())
    , m_accountsManager(std::make_unique<AccountsManager>(std::move(accounts)))
    , m_navHistory(std::make_unique<NavHistory>())
    , m_autoCloser(std::make_unique<AutoCloser>())
    , m_connectLayout(std::make_unique<QXLayoutConnect>())
    , m_pictures(std::make_unique<BitmapLoaderManager>(BitmapLoaderManager::Site{
          m_preloaderConfig->channelSiteUrl, m_preloaderConfig->langDefaultCode, m_preloaderConfig->localTest}))
    , m_qxlayout(std::make_unique<QXLayout>())
    , m_popuper(std::make_unique<QXPopuper>())
{
    connect(m_me.get(), &QXUserMe::levelChanged, this, &QX::levelChanged);
    // The title depends on both the watched id and the channel table, so a change of either looks
    // the channel up again.
    connect(m_config.get(), &QXConfig::transKeyChanged, this, &QX::followWatchedChannel);
    connect(m_tvChannels.get(), &TVChannels::imported, this, &QX::followWatchedChannel);
    startApp();
}

QX::~QX()
{
    // Popups, also those that wait for a reply, go first: they may use anything else on their way out.
    m_popuper->hideAll();
    m_menuShower->hide();
    m_connector->disconnectFromServer();
    m_me->clear();
    // This pass runs while all members still exist. Registration makes another once they are
    // destroyed.
    deleteReleasedObjects();
}

QX &QX::app()
{
    Q_ASSERT(theApp);
    return *theApp;
}

QX *QX::create(QQmlEngine *, QJSEngine *)
{
    // The engine would otherwise take ownership of the object it gets from create() and delete it,
    // although it belongs to C++. The application must be built before QML first asks for it.
    QQmlEngine::setObjectOwnership(&app(), QQmlEngine::CppOwnership);
    return &app();
}

std::unique_ptr<rtmp::Connection> QX::makeConnection() const
{
    return m_makeConnection();
}

// QXConfig::start() calls back at once, so onInitConfig(), p2pConnected() and readLocalStore()
// have all run when this returns.
void QX::start()
{
    m_navHistory->addStep(NavHistory::select);
    setLangModule(m_preloaderConfig->langDefaultCode);
    m_config->start([this] { onInitConfig(); });
}

void QX::onInitConfig()
{
    if (m_config->isGG())
        setApi(std::make_unique<QXApiProxyGG>());
    p2pConnected();
}

void QX::setApi(std::unique_ptr<QXApiProxy> api)
{
    // The former bridge is destroyed here, so a reference taken from api() earlier must not be
    // used afterwards.
    m_api = std::move(api);
}

void QX::setLangModule(const QString &language)
{
    // The first entry is the one that isUA() compares.
    m_platform.bundles().setLocaleChain({language, LocaleIDs::RU});
}

void QX::p2pConnected()
{
    m_connector->start();
    // The store is read before connecting, so that the device id and the count of runs are in the
    // configuration by then.
    readLocalStore();
    // With a null address no connection is attempted, but the connection screen is still shown. An
    // empty address that is not null does go to the connector.
    if (const QString address = m_preloaderConfig->chatAddress(); !address.isNull())
        m_connector->connectTo(address);
    setConnectState();
}

void QX::readLocalStore()
{
    LocalStore store(m_config->storeName());
    if (!store.hasError()) {
        m_config->setCompUID(Value::fromJson(store.value(QXConfig::deviceIdKey)).toText());
        m_config->setRuns(Value::fromJson(store.value(QXConfig::runsKey)).toInt());
        // A stored 4 makes runs() 4 and writes 5. The sum is made in 64 bits because adding 1 to
        // the largest int would overflow.
        store.setValue(QXConfig::runsKey, qint64{m_config->runs()} + 1);
    }
    // Checked again because the write may have failed too. A store that failed to open also ends
    // up here, with the configuration untouched.
    if (store.hasError())
        showSystemPopUp(store.errorString());
}

void QX::replaceMe()
{
    // Views let go of the former user during the notification.
    const std::shared_ptr<QXUserMe> former = std::exchange(m_me, makeShared<QXUserMe>());
    // m_me is already the new user here, so whatever reacts to the clearing and asks for me() does
    // not get the former one.
    former->clear();
    // The constructor connected only the first user object, and each replacement needs its own
    // connection.
    connect(m_me.get(), &QXUserMe::levelChanged, this, &QX::levelChanged);
    Q_EMIT meChanged();
}

// Runs at the end of the constructor, because the handlers connected here use the members.
void QX::startApp()
{
    Device &device = m_platform.device();
    device.setKeepAwake(true);
    connect(&device, &Device::activated, this, &QX::onActivate);
    connect(&device, &Device::deactivated, this, &QX::onDeactivate);
    connect(&device, &Device::keyPressed, this, onDeviceKey);
    connect(&device, &Device::isLandscapeChanged, this, &QX::onOrientationChanged);
    connect(&device, &Device::openFailed, this, [this] { showSystemPopUp(Str::getBase("link_cannot_be_opened"_key)); });
}

void QX::onActivate()
{
    m_autoCloser->activate();
    m_platform.device().setKeepAwake(true);
}

void QX::onDeactivate()
{
    m_autoCloser->deactivate();
    m_platform.device().setKeepAwake(false);
}

void QX::onOrientationChanged()
{
    Q_EMIT isAlbumChanged();
    // The orientation decides between the show's title and the channel's, so the title may have
    // changed as well.
    Q_EMIT titleChanged();
    m_me->updateBanner();
}

void QX::followWatchedChannel()
{
    // Destroying the old watcher drops its connections to the former channel, which would
    // otherwise go on announcing title changes.
    m_channelWatcher = std::make_unique<QObject>();
    if (const TVChannel *channel = m_tvChannels->getChannel(m_config->transKey())) {
        const auto notify = [this] { Q_EMIT titleChanged(); };
        connect(channel, &TVChannel::titleChanged, m_channelWatcher.get(), notify);
        connect(channel, &TVChannel::showTitleChanged, m_channelWatcher.get(), notify);
    }
    // Also sent without a channel, since leaving one brings back the application's name.
    Q_EMIT titleChanged();
}

QString QX::getTitle() const
{
    const TVChannel *channel = m_tvChannels->getChannel(m_config->transKey());
    if (!channel)
        return u"Vorlano"_s;
    // For a channel "A" with the show "B", landscape gives "B" and portrait "A". With an empty
    // show title both give "A".
    return isAlbum() && !channel->showTitle().isEmpty() ? channel->showTitle() : channel->title();
}

bool QX::isAlbum() const
{
    return m_platform.device().isLandscape();
}

bool QX::isEN()
{
    return Platform::current().bundles().isEN();
}

bool QX::isUA()
{
    // value(0) tolerates an empty chain, where at(0) would not.
    return Platform::current().bundles().localeChain().value(0) == LocaleIDs::UA;
}

void QX::chatClickHandler()
{
    if (m_me->isGuest())
        showGuest();
    else if (!m_popuper->current<PopUpSendMessage>())
        m_popuper->open<PopUpSendMessage>();
}

// Unlike the Back key, this ignores the menu and the history: without a popup it goes straight to
// the grid, which adds a history step.
void QX::backClickHandler()
{
    if (m_popuper->visible())
        m_popuper->hide();
    else
        showSelectView();
}

#include "moc_QX.cpp"
