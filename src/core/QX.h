#pragma once

#include "core/user/Moder.h"
#include "core/user/QXUserPtr.h"
#include "platform/Observable.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

Q_MOC_INCLUDE("chat/QXChat.h")
Q_MOC_INCLUDE("chat/menu/QXMenuShower.h")
Q_MOC_INCLUDE("core/QXConfig.h")
Q_MOC_INCLUDE("core/connect/QXLayoutConnect.h")
Q_MOC_INCLUDE("core/user/QXFameTable.h")
Q_MOC_INCLUDE("core/user/QXUserMe.h")
Q_MOC_INCLUDE("tv/QXLayout.h")
Q_MOC_INCLUDE("tv/tvchannels/TVChannels.h")
Q_MOC_INCLUDE("ui/popup/QXPopuper.h")

class AccountsExtensions;
class AccountsManager;
class AutoCloser;
class BitmapLoaderManager;
class ChatReplacer;
class ChatRoomBuffer;
class EffectsTable;
class NavHistory;
class PetModel;
class PetTable;
class Platform;
class PrevLoader;
class QJSEngine;
class QQmlEngine;
class QXApiProxy;
class QXChat;
class QXConfig;
class QXFameTable;
class QXLayout;
class QXLayoutConnect;
class QXMenuShower;
class QXPopuper;
class QXPresentTable;
class QXTranslator;
class QXUserMe;
class SmilesTable;
class TVChannels;
class Value;
struct PreloaderConfig;

namespace rtmp {
class Connection;
}

/// The application: the owner of everything that lasts for the whole run, and the operations that all features share.
/// There is one at a time; C++ reaches it as QX::app() and QML as the singleton QX.
class QX : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Whether the main layout or the connection screen is shown.
    enum State { Normal = 1, Connect = 2 };
    Q_ENUM(State)

    using ConnectionFactory = std::function<std::unique_ptr<rtmp::Connection>()>;
    using LogHandler = std::function<void(const QStringList &lines)>;

private:
    Q_PROPERTY(QXConfig *config READ configPointer CONSTANT)
    Q_PROPERTY(QXUserMe *me READ mePointer NOTIFY meChanged)
    Q_PROPERTY(QXFameTable *fameTable READ fameTablePointer CONSTANT)
    Q_PROPERTY(TVChannels *tvChannels READ tvChannelsPointer CONSTANT)
    Q_PROPERTY(QXChat *chat READ chatPointer CONSTANT)
    Q_PROPERTY(QXMenuShower *menuShower READ menuShowerPointer CONSTANT)
    Q_PROPERTY(QXPopuper *popuper READ popuperPointer CONSTANT)
    Q_PROPERTY(QXLayoutConnect *connectLayout READ connectLayoutPointer CONSTANT)
    Q_PROPERTY(QXLayout *qxlayout READ qxlayoutPointer CONSTANT)
    Q_PROPERTY(QString title READ getTitle NOTIFY titleChanged)
    Q_PROPERTY(bool isAlbum READ isAlbum NOTIFY isAlbumChanged)
    OBSERVABLE(State, state, setState, Connect)
    OBSERVABLE(ModerLevels, moderators, setModerators)

public:
    /// Builds what it owns, in the order of the members below. Their constructors may use those built before them.
    QX(Platform &platform, const PreloaderConfig &preloaderConfig, ConnectionFactory makeConnection,
       std::unique_ptr<AccountsExtensions> accounts);
    ~QX() override;

    static QX &app();
    static QX *create(QQmlEngine *, QJSEngine *);

    /// Sets the language, counts the start and connects to the chat server.
    void start();

    const PreloaderConfig &preloaderConfig() const { return *m_preloaderConfig; }
    QXConfig &config() const { return *m_config; }
    QXTranslator &connector() const { return *m_connector; }
    /// Replaced at a log-out, so do not keep the reference.
    QXUserMe &me() const { return *m_me; }
    AccountsManager &accountsManager() const { return *m_accountsManager; }
    QXFameTable &fameTable() const { return *m_fameTable; }
    EffectsTable &effectsTable() const { return *m_effectsTable; }
    PetTable &petTable() const { return *m_petTable; }
    QXPresentTable &presentTable() const { return *m_presentTable; }
    TVChannels &tvChannels() const { return *m_tvChannels; }
    SmilesTable &smilesTable() const { return *m_smilesTable; }
    ChatReplacer &chatReplacer() const { return *m_chatReplacer; }
    ChatRoomBuffer &chatRoomBuffer() const { return *m_chatRoomBuffer; }
    QXChat &chat() const { return *m_chat; }
    QXMenuShower &menuShower() const { return *m_menuShower; }
    NavHistory &navHistory() const { return *m_navHistory; }
    QXPopuper &popuper() const { return *m_popuper; }
    QXLayoutConnect &connectLayout() const { return *m_connectLayout; }
    QXLayout &qxlayout() const { return *m_qxlayout; }
    BitmapLoaderManager &pictures() const { return *m_pictures; }
    PrevLoader &prevLoader() const { return *m_prevLoader; }
    PrevLoader &emblemLoader() const { return *m_emblemLoader; }
    QXApiProxy &api() const { return *m_api; }
    /// Installs the bridge to the host that the client runs in.
    void setApi(std::unique_ptr<QXApiProxy> api);

    /// A new RTMP connection, as a stream needs.
    std::unique_ptr<rtmp::Connection> makeConnection() const;

    // The window

    /// What the action bar says: the watched channel, its show when there is room for it, or the application's name.
    QString getTitle() const;
    bool isAlbum() const;
    static bool getIsAlbum(double width, double height) { return width > height; }
    static bool isEN();
    static bool isUA();
    Q_INVOKABLE void chatClickHandler();
    Q_INVOKABLE void backClickHandler();

    // The connection screen: each of these brings it up, with its own title

    void setConnectState();
    void setErrorVersionState();
    void setBanClient();
    void setBlockClient();
    void setBanState();
    void setNoAuth();

    // Shared popups

    Q_INVOKABLE void showSystemPopUp(const QString &text);
    Q_INVOKABLE void showNoMoney(const QString &text = {});
    void showNoReal();
    Q_INVOKABLE void showGuest();
    void showStopToGuest() { showGuest(); }
    void showNoAdmin();
    void showClone();

    /// Adds a line to the chat room shown, if there is one. "%from%" and "%to%" in the text become nicks; the sender
    /// is the signed-in user unless another is given.
    void addSystemMessage(const QString &text, QXUserPtr from = {}, QXUserPtr to = {},
                          std::shared_ptr<PetModel> pet = {});

    // Roles. An unset id has none. QML bindings that ask do not follow later changes.

    Q_INVOKABLE bool isMe(const QString &userId) const;
    Q_INVOKABLE bool isModerator(const QString &userId) const;
    Q_INVOKABLE bool isTempModerator(const QString &userId) const;
    Q_INVOKABLE bool isPermModerator(const QString &userId) const;
    Q_INVOKABLE bool isSherif(const QString &userId) const;
    /// True for the king as well.
    Q_INVOKABLE bool isQueen(const QString &userId) const;
    /// Whether the signed-in user is a moderator or an administrator.
    bool isNews() const;
    /// These editions have no adult section.
    static bool isPorn() { return false; }

    // Watching

    /// Watches the channel if the user may, and says why not otherwise.
    Q_INVOKABLE void play(const QString &channelId);
    /// Watches the channel without asking whether the user may.
    void needPlay(const QString &channelId);
    void playAfterAccept();
    /// The reply handler of a request that is answered with what to watch.
    void playFromReply(const Value &result);
    /// These editions do not step through the channels.
    void playNext() {}
    void playBack() {}
    /// Leaves the watched channel for the grid.
    Q_INVOKABLE void showSelectView();
    /// Shows the grid, but keeps the watched channel and the history as they are.
    void showCamList();
    QString getLink(const QString &channelId) const;

    // Logs

    /// Hands the lines of that user's log to the handler, once: none when it may not be read or the collector fails.
    /// Of a log longer than a page, only the newest lines come, and an overlong line comes cut.
    void getLog(const QString &userId, const QString &logType, const LogHandler &handler);

    // The session

    void logIn(const QString &email, const QString &key);
    void logInSession(const QString &sessionId);
    void onLogIn(int code);
    void logOut();
    void onBuyVIP(int code);
    /// Tells a member about the VIP status.
    void vipClickHandler();

Q_SIGNALS:
    /// The window is up.
    void addToStageApp();
    void meChanged();
    void titleChanged();
    void isAlbumChanged();
    /// The server has described the signed-in user.
    void loggedIn();
    /// The signed-in user has reached another fame level.
    void levelChanged();

private:
    /// Makes the application reachable for as long as any other member exists.
    struct Registration {
        explicit Registration(QX &app);
        ~Registration();
    };

    void startApp();
    void onActivate();
    void onDeactivate();
    void onOrientationChanged();
    void followWatchedChannel();
    void replaceMe();
    void setLangModule(const QString &language);
    void readLocalStore();
    void onInitConfig();
    void p2pConnected();
    void showConnectScreen(QStringView russianTitle, QStringView englishTitle, bool isConnecting = false);
    bool isAdmitted(const QString &channelId) const;

    QXConfig *configPointer() const { return m_config.get(); }
    QXUserMe *mePointer() const { return m_me.get(); }
    QXFameTable *fameTablePointer() const { return m_fameTable.get(); }
    TVChannels *tvChannelsPointer() const { return m_tvChannels.get(); }
    QXChat *chatPointer() const { return m_chat.get(); }
    QXMenuShower *menuShowerPointer() const { return m_menuShower.get(); }
    QXPopuper *popuperPointer() const { return m_popuper.get(); }
    QXLayoutConnect *connectLayoutPointer() const { return m_connectLayout.get(); }
    QXLayout *qxlayoutPointer() const { return m_qxlayout.get(); }

    Registration m_registration{*this};
    Platform &m_platform;
    ConnectionFactory m_makeConnection;
    std::unique_ptr<const PreloaderConfig> m_preloaderConfig;
    std::unique_ptr<QXConfig> m_config;
    std::unique_ptr<QXTranslator> m_connector;
    std::unique_ptr<QXApiProxy> m_api;
    std::unique_ptr<PrevLoader> m_prevLoader;
    std::unique_ptr<PrevLoader> m_emblemLoader;
    std::unique_ptr<QXFameTable> m_fameTable;
    std::unique_ptr<EffectsTable> m_effectsTable;
    std::unique_ptr<PetTable> m_petTable;
    std::unique_ptr<QXPresentTable> m_presentTable;
    std::unique_ptr<TVChannels> m_tvChannels;
    std::unique_ptr<SmilesTable> m_smilesTable;
    std::unique_ptr<ChatReplacer> m_chatReplacer;
    std::unique_ptr<ChatRoomBuffer> m_chatRoomBuffer;
    std::unique_ptr<QXChat> m_chat;
    std::unique_ptr<QXMenuShower> m_menuShower;
    std::shared_ptr<QXUserMe> m_me;
    std::unique_ptr<AccountsManager> m_accountsManager;
    std::unique_ptr<NavHistory> m_navHistory;
    std::unique_ptr<AutoCloser> m_autoCloser;
    std::unique_ptr<QXLayoutConnect> m_connectLayout;
    std::unique_ptr<BitmapLoaderManager> m_pictures;
    std::unique_ptr<QXLayout> m_qxlayout;
    std::unique_ptr<QXPopuper> m_popuper;
    /// The receiver of the watched channel's signals, replaced along with the channel.
    std::unique_ptr<QObject> m_channelWatcher;
};
