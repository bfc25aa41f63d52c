#pragma once

#include "core/translator/Callback.h"
#include "core/translator/HiMessageModel.h"
#include "platform/Clock.h"

#include <QHash>

#include <list>
#include <optional>

/// The object whose methods the chat server calls by name. Each topic has a source file of its own, with a table of
/// its names; nothing but those tables can be reached from the wire.
class QXTranslatorClient
{
public:
    QXTranslatorClient();

    /// Runs the callback and gives its result, or nothing for a name that no table lists.
    std::optional<Value> dispatch(const QString &name, const Value &arguments);
    QStringList callbackNames() const { return m_callbacks.keys(); }

    const QHash<int, HiMessageModel> &hiMessages() const { return m_hiMessages; }

    /// Stops the link for good. The server also does this by refusing the connection.
    void banClient();

private:
    using Self = QXTranslatorClient;
    using Callbacks = QHash<QString, Callback>;

    /// Runs `action` after the delay, unless the application has ended by then.
    void later(std::chrono::milliseconds delay, std::function<void()> action);

    // The session: QXTranslatorClient.cpp
    static Callbacks sessionCallbacks();
    void init(const Value &fameThresholds, int version, const Value &presentPrices, const QString &pageUrl,
              const QString &queenId, const QString &kingId, const Value &moderators, const Value &effects,
              double serverTime, const Value &extra);
    void logIn(const Value &user, const Value &friends, bool superadmin, const QString &deviceId);
    void onLogIn(int code);
    int onBWCheck();
    void setOnline(const QString &userId, bool online);
    void updateUser(const Value &user);
    void updateMoney(int coins);
    void updateMoneyAndFame(int coins, int fame);
    void setDelayGeneral(int delay);
    void setDelayPrivate(int delay);
    void acceptOffer(double time);
    void setNoOfferAccept(bool noOfferAccept);
    void updateOffers(const Value &offers);
    void addHiMessage(const QString &nick, const QString &text, int id, const QString &channelId);
    void removeHiMessage(int id);
    void acceptHiMessage(int id) { removeHiMessage(id); }

    // Chat, mail and friends: QXTranslatorClientChat.cpp
    static Callbacks chatCallbacks();
    void addChatRoom(const Value &room, const Value &users);
    void removeChatRoom(const QString &roomId);
    void addMessage(const QString &roomId, const Value &record);
    void removeMessage(const QString &roomId, const QString &messageId, const QXUserPtr &remover);
    void chatUserIn(const QString &roomId, const Value &user, int count);
    void chatUserOut(const QString &roomId, const QString &userId, int count);
    void onChangeNick(const QString &userId, const QString &nick, int nickPrice);
    void friendLogIn(const QXUserPtr &user);
    void startShow(const QString &showTitle, const QString &channelId);
    void donateShow(const QXUserPtr &user, double amount);
    void onSendReals(int reals, const QXUserPtr &sender, const QXUserPtr &recipient);
    void unban(const QXUserPtr &user);
    void unbanEnemy(const QXUserPtr &user, const QXUserPtr &liberator);
    void onAddMail(const Value &mail, int mailCount, const QString &mailId);
    void onRemoveMail(const QString &mailId, int mailCount);
    void addFriend(const Value &user);
    void removeFriend(const QString &userId);
    void updateRealFriendsCount(int count);

    // Broadcasts, sub-cameras, invitations and the room lock: QXTranslatorClientBroadcasts.cpp
    static Callbacks broadcastCallbacks();
    void removeFromPayedTrans(const QString &broadcastId, int price);
    void changePriceTrans(const QXUserPtr &broadcaster, int price, bool ask);
    void noManeyForViewPorn();
    void noManeyForPorn();
    void updateCameraBanTime(int seconds, bool banned, const QXUserPtr &banUser);
    void onQuestSubCam(const QXUserPtr &requester);
    void onMeQuestSubCam(const QXUserPtr &awaited);
    void onUnquestSubCam(const QString &requesterId);
    void onMeUnquestSubCam(const QString &nick, bool accepted);
    void onAddMeInvite(const QXUserPtr &inviter);
    void onRemoveMeInvite(const QXUserPtr &inviter);
    void onAddInvite(const QString &userId);
    void onRemoveInvite(const QString &userId);
    void onLock(bool locked, const Value &invites);
    void onNoMoneyForLock();

    // Elections, moderation, effects, recommendations, bans and pets: QXTranslatorClientCommunity.cpp
    static Callbacks communityCallbacks();
    void onModerWin(const Value &winners, const Value &moderators);
    void onAddModer(const QXUserPtr &user, int level);
    void onRemoveModer(const QXUserPtr &user, int reason);
    void onAddModerStake(const QString &candidateId, int stake, const Value &sponsor);
    void onAddModerCandidate(const QXUserPtr &user);
    void onRemoveQueenCandidate(const QString &userId, bool isKing);
    void onAddQueenStake(int bank, const QString &candidateId, const Value &newCandidate, bool isKing);
    void onAddQueenYouStake(const QXUserPtr &sponsor, int fame, int stake);
    void onQueenWin(const QXUserPtr &winner, const Value &sponsors, int prize, int fame, bool isKing);
    void petBeaten(const Value &pet, const QXUserPtr &attacker, bool defended, int fame, bool escaped);
    void startEffect(const Value &effect);
    void endEffect(const Value &effect);
    void addRec(int total);
    void appendRec(double delta, int reputation, const Value &voter, bool isBought);
    void updateBanTime(int seconds, const Value &banUser);

    Callbacks m_callbacks;
    QHash<int, HiMessageModel> m_hiMessages;
    std::list<TimerHandle> m_timers;
};
