/*
 * Turns a server call, given as a name and a Value of arguments, into a call of a private method
 * of the client, and gives the result back to the caller. The constructor merges the four topic
 * tables and the ignored names into one hash, and dispatch looks names up there. The session
 * methods below mostly pass their arguments to the objects that QX::app() owns, so the client
 * itself keeps little state: the hash, the greetings and the pending timers. Timers started
 * through later live in a list of the client and leave it once they have run.
 */
#include "core/translator/QXTranslatorClient.h"

#include "community/effects/EffectsTable.h"
#include "core/QX.h"
#include "core/QXConfig.h"
#include "core/accounts/AccountsManager.h"
#include "core/translator/QXTranslator.h"
#include "core/user/QXFameTable.h"
#include "core/user/QXUserMe.h"
#include "economy/present/QXPresentTable.h"
#include "platform/LocalStore.h"
#include "platform/Platform.h"
#include "tv/QXLayout.h"
#include "tv/shell/PopUpNeedYourVote.h"
#include "tv/tvchannels/TVChannels.h"
#include "ui/popup/QXPopuper.h"
#include "utils/TimeUtils.h"
#include "utils/WordUtils.h"

using namespace std::chrono_literals;

namespace {

// Counted from the moment addHiMessage stores the greeting; the server can end it sooner with
// removeHiMessage or acceptHiMessage.
constexpr auto hiMessageLifetime = 30s;
/// Greetings come one at a time and live for half a minute; a flood of them beyond this many is dropped.
constexpr qsizetype maxHiMessages = 100;

/// What the server tells every client, and this one has no use for.
constexpr const char *ignoredCallbacks[] = {
    "addDescr",
    "addPet",
    "addPresent",
    "appendPresent",
    "cameraOff",
    "cameraOn",
    "clearStats",
    "close",
    "needCloseTranslation",
    "noSeats",
    "onAddSubCam",
    "onBWDone",
    "onBuyGame",
    "onCuePoint",
    "onFeedPet",
    "onMetaData",
    "onOpenSearch",
    "onRemoveGame",
    "onRemoveSubCam",
    "onSetActive",
    "onStartGame",
    "onUpdatePet",
    "removePet",
    "sellPresent",
    "setStars",
    "unAppendPet",
    "unAppendPresent",
    "updateGame",
    "updateLegionMoney",
    "updateLegionStats",
    "updatePriceTrans",
    "updateTrashAndPorno",
    "updateViewers",
};

// Nothing is written when the id is unchanged. If the store cannot be opened, the function leaves
// before the config is touched, so the id in memory and the one on disk both stay as they were.
void storeDeviceId(const QString &deviceId)
{
    QXConfig &config = QX::app().config();
    LocalStore store(config.storeName());
    if (store.hasError())
        return;
    if (config.compUID() != deviceId) {
        config.setCompUID(deviceId);
        store.setValue(QXConfig::deviceIdKey, Value(deviceId).toJson());
    }
}

} // namespace

QXTranslatorClient::QXTranslatorClient()
{
    // Inserting one hash into another overwrites equal keys, so a name must stay in a single
    // table, or the later entry silently wins. The ignored names go in last and would replace a
    // real callback of the same name.
    for (const Callbacks &topic : {sessionCallbacks(), chatCallbacks(), broadcastCallbacks(), communityCallbacks()})
        m_callbacks.insert(topic);
    // An empty Callback still counts as an entry, so dispatch does not answer these names with
    // nullopt, which is kept for names that nobody listed.
    for (const char *name : ignoredCallbacks)
        m_callbacks.insert(name, {});
}

std::optional<Value> QXTranslatorClient::dispatch(const QString &name, const Value &arguments)
{
    // constFind leaves the hash as it is, while operator[] on a non-const hash would add an entry
    // for each unknown name the server sends.
    const auto callback = m_callbacks.constFind(name);
    if (callback == m_callbacks.cend())
        return std::nullopt;
    return (*callback)(*this, arguments);
}

void QXTranslatorClient::later(std::chrono::milliseconds delay, std::function<void()> action)
{
    // The node is made before the timer starts, because the lambda needs an iterator to its own
    // entry. List iterators stay valid while other timers come and go, so an action may itself
    // call later.
    const auto timer = m_timers.emplace(m_timers.end());
    *timer = Platform::current().clock().after(delay, [this, timer, action = std::move(action)] {
        // The entry is erased after the action, since erasing it destroys the handle of the timer
        // that is now running.
        action();
        m_timers.erase(timer);
    });
}

QXTranslatorClient::Callbacks QXTranslatorClient::sessionCallbacks()
{
    return {
        {"init", &Self::init},
        {"logIn", &Self::logIn},
        {"onLogIn", &Self::onLogIn},
        {"banClient", &Self::banClient},
        {"onBWCheck", &Self::onBWCheck},
        {"setOnline", &Self::setOnline},
        {"updateUser", &Self::updateUser},
        {"updateMoney", &Self::updateMoney},
        {"updateMoneyAndFame", &Self::updateMoneyAndFame},
        {"setDelayGeneral", &Self::setDelayGeneral},
        {"setDelayPrivate", &Self::setDelayPrivate},
        {"acceptOffer", &Self::acceptOffer},
        {"setNoOfferAccept", &Self::setNoOfferAccept},
        {"updateOffers", &Self::updateOffers},
        {"addHiMessage", &Self::addHiMessage},
        {"removeHiMessage", &Self::removeHiMessage},
        {"acceptHiMessage", &Self::acceptHiMessage},
    };
}

// Loads the shared tables first and decides about the version afterwards, so moderators, fame and
// effects are filled in even when the client turns out to be of the wrong version.
void QXTranslatorClient::init(const Value &fameThresholds, int version, const Value &presentPrices,
                              const QString &pageUrl, const QString &queenId, const QString &kingId,
                              const Value &moderators, const Value &effects, double serverTime, const Value &extra)
{
    QX &app = QX::app();
    QXConfig &config = app.config();

    // Without extra, the delays, the offer setting, the present prices and the channels keep their
    // present values; presentPrices is then not read at all.
    if (extra.toBool()) {
        config.setDelayGeneral(extra["delayGeneral"].toInt());
        config.setDelayPrivate(extra["delayPrivate"].toInt());
        config.setNoOfferAccept(extra["noOfferAccept"].toBool());
        app.presentTable().importFromFMS(presentPrices);
        app.tvChannels().importFMS(extra["tvchannels"]);
    }
    TimeUtils::setServerTime(serverTime);
    config.setQueenId(WordUtils::label(queenId));
    config.setKingId(WordUtils::label(kingId));
    app.setModerators(Moder::levelsFromFMS(moderators));
    app.fameTable().importFromFMS(fameThresholds);
    app.effectsTable().importFromFMS(effects);
    app.accountsManager().getAuthToken();
    app.me().updateBanner();

    // The versions must be equal, neither older nor newer. Only then is the page address stored
    // and the lost request repeated, after the state has become Normal.
    if (version == QXConfig::version) {
        config.setPageURL(WordUtils::label(pageUrl));
        app.setState(QX::State::Normal);
        app.qxlayout().repeatLostRequest();
    } else {
        app.setErrorVersionState();
    }
    // An equality test, so the popup opens on just one value of the run counter and not on later
    // starts. It does not depend on the version check.
    if (config.runs() == PopUpNeedYourVote::earlierStarts)
        app.popuper().open<PopUpNeedYourVote>();
}

void QXTranslatorClient::logIn(const Value &user, const Value &friends, bool superadmin, const QString &deviceId)
{
    QX &app = QX::app();
    app.me().importFromFMS(user);
    // A falsy friends value becomes an empty record, so that later lookups and additions work on a
    // record.
    app.me().setFriends(friends.toBool() ? friends : Value::record());
    app.me().setSuperadmin(superadmin);
    app.config().setSessionId(user["sessionId"].toText());
    storeDeviceId(deviceId);
    // Emitted last, so that listeners find the user, the friends and the session id already set.
    Q_EMIT app.loggedIn();
}

void QXTranslatorClient::onLogIn(int code)
{
    QX::app().onLogIn(code);
}

// The connector is stopped before the application is marked as banned.
void QXTranslatorClient::banClient()
{
    QX::app().connector().stop();
    QX::app().setBanClient();
}

// The zero travels back through dispatch as a real result, unlike the nullopt of an unknown name.
int QXTranslatorClient::onBWCheck()
{
    return 0;
}

void QXTranslatorClient::setOnline(const QString &userId, bool online)
{
    if (QX::app().isMe(userId))
        QX::app().me().setOnline(online);
}

// A record about another user is dropped here; the id inside the record decides, as there is no
// separate argument for it.
void QXTranslatorClient::updateUser(const Value &user)
{
    if (QX::app().isMe(user["id"].toText()))
        QX::app().me().importFromFMS(user);
}

void QXTranslatorClient::updateMoney(int coins)
{
    QX::app().me().setMoney(coins);
}

void QXTranslatorClient::updateMoneyAndFame(int coins, int fame)
{
    QX::app().me().setMoney(coins);
    QX::app().me().setFame(fame);
}

void QXTranslatorClient::setDelayGeneral(int delay)
{
    QX::app().config().setDelayGeneral(delay);
}

void QXTranslatorClient::setDelayPrivate(int delay)
{
    QX::app().config().setDelayPrivate(delay);
}

void QXTranslatorClient::acceptOffer(double time)
{
    QX::app().me().setAcceptOffer(time);
}

void QXTranslatorClient::setNoOfferAccept(bool noOfferAccept)
{
    QX::app().config().setNoOfferAccept(noOfferAccept);
}

void QXTranslatorClient::updateOffers(const Value &offers)
{
    QX::app().me().updateOffers(offers);
}

void QXTranslatorClient::addHiMessage(const QString &nick, const QString &text, int id, const QString &channelId)
{
    // A full table still takes an id it already holds. With 100 greetings stored, a known id
    // replaces its entry, while a new id is dropped and starts no timer.
    if (m_hiMessages.size() >= maxHiMessages && !m_hiMessages.contains(id))
        return;
    m_hiMessages.insert(id, {WordUtils::bounded(nick, QXUser::maxNickLength),
                             WordUtils::bounded(text, WordUtils::maxParagraphLength), id, WordUtils::label(channelId)});
    // The timer holds just the id, not the greeting. Removing an id that is already gone does
    // nothing, so the server may take the greeting away before the timer fires.
    later(hiMessageLifetime, [this, id] { acceptHiMessage(id); });
}

void QXTranslatorClient::removeHiMessage(int id)
{
    m_hiMessages.remove(id);
}
