// The server's callbacks about elections, moderation, effects, recommendations, bans and pets.

#include "chat/QXChat.h"
#include "chat/QXChatMessage.h"
#include "chat/menu/UserPopups.h"
#include "community/king/PopUpKings.h"
#include "community/king/QXPopUpKingWin.h"
#include "community/king/QXPopUpQueenWin.h"
#include "community/moder/PopUpCompetitionModerator.h"
#include "community/moder/PopUpModerList.h"
#include "community/moder/PopUpModerWin.h"
#include "community/moder/PopUpModeratorRemoveByRec.h"
#include "core/QX.h"
#include "core/QXConfig.h"
#include "core/translator/QXTranslatorClient.h"
#include "core/user/QXUserMe.h"
#include "profile/pet/PetModel.h"
#include "utils/Str.h"

namespace {

// The line shares ownership of the user's own object, so it shows the live user and not a copy.
// shared_from_this needs that object to be held by a shared_ptr already.
QXChatMessage ownLine(QXChatMessage::Type type)
{
    return QXChatMessage(QX::app().me().shared_from_this(), {}, type);
}

// Turns the server's record into a model of its own for the line, apart from the one that
// startEffect gives to the user.
void addEffectLine(QXChatMessage::Type type, const Value &effect)
{
    QXChatMessage message = ownLine(type);
    message.effect = EffectModel::createFromFMS(effect);
    QX::app().chat().addMessage(message);
}

} // namespace

QXTranslatorClient::Callbacks QXTranslatorClient::communityCallbacks()
{
    return {
        {"startEffect", &Self::startEffect},
        {"endEffect", &Self::endEffect},
        {"addRec", &Self::addRec},
        {"appendRec", &Self::appendRec},
        {"updateBanTime", &Self::updateBanTime},
        {"appendPet", {}},
        {"petBeaten", &Self::petBeaten},
        {"onModerWin", &Self::onModerWin},
        {"onAddModer", &Self::onAddModer},
        {"onRemoveModer", &Self::onRemoveModer},
        {"onAddModerStake", &Self::onAddModerStake},
        {"onAddModerCandidate", &Self::onAddModerCandidate},
        {"onRemoveQueenCandidate", &Self::onRemoveQueenCandidate},
        {"onAddQueenStake", &Self::onAddQueenStake},
        {"onAddQueenYouStake", &Self::onAddQueenYouStake},
        {"onQueenWin", &Self::onQueenWin},
    };
}

// The moderators are replaced as a whole, not merged, and this happens before the popup with the
// winners opens.
void QXTranslatorClient::onModerWin(const Value &winners, const Value &moderators)
{
    QX::app().setModerators(Moder::levelsFromFMS(moderators));
    QX::app().popuper().open<PopUpModerWin>(winners);
}

void QXTranslatorClient::onAddModer(const QXUserPtr &user, int level)
{
    QX &app = QX::app();
    ModerLevels levels = app.moderators();
    // Inserting an id that is already there replaces its level, so a promotion needs no removal
    // first. An empty id is not entered, which leaves the table unchanged.
    if (!user->id().isEmpty())
        levels.insert(user->id(), level);
    app.setModerators(levels);
    // Reloaded after setModerators, so that an open list reads the new levels.
    if (auto *list = app.popuper().current<PopUpModerList>())
        list->reload();
}

void QXTranslatorClient::onRemoveModer(const QXUserPtr &user, int reason)
{
    constexpr int lostReputation = 1;

    QX &app = QX::app();
    ModerLevels levels = app.moderators();
    levels.remove(user->id());
    app.setModerators(levels);
    if (auto *list = app.popuper().current<PopUpModerList>())
        list->reload();
    // The table is updated for any reason; the popup is for this one only. Removing an id that is
    // not in the table has no effect.
    if (reason == lostReputation)
        showWithUser<PopUpModeratorRemoveByRec>(user);
}

void QXTranslatorClient::onAddModerStake(const QString &candidateId, int stake, const Value &sponsor)
{
    QX &app = QX::app();
    // The board is updated for every candidate while it is open. The chat line is for the
    // candidate alone, and needs a sponsor to stand as its sender.
    if (auto *board = app.popuper().current<PopUpCompetitionModerator>())
        board->addModerStake(candidateId, stake);
    if (app.isMe(candidateId) && sponsor.toBool()) {
        QXChatMessage message(QXUser::createFromFMS(sponsor), {}, QXChatMessage::MSG_ADD_STAKE_MODER);
        message.options = stake;
        app.chat().addToCurrentRoom(message);
    }
}

void QXTranslatorClient::onAddModerCandidate(const QXUserPtr &user)
{
    if (auto *board = QX::app().popuper().current<PopUpCompetitionModerator>())
        board->addModerCondidate(user);
}

// One popup holds both contests, so isKing chooses the side. When it is not the current popup, the
// call leaves no trace; onAddQueenStake behaves alike.
void QXTranslatorClient::onRemoveQueenCandidate(const QString &userId, bool isKing)
{
    auto *board = QX::app().popuper().current<PopUpKings>();
    if (board && isKing)
        board->removeKingCandidate(userId);
    else if (board)
        board->removeQueenCandidate(userId);
}

void QXTranslatorClient::onAddQueenStake(int bank, const QString &candidateId, const Value &newCandidate, bool isKing)
{
    auto *board = QX::app().popuper().current<PopUpKings>();
    if (board && isKing)
        board->addKingStake(bank, candidateId, newCandidate);
    else if (board)
        board->addQueenStake(bank, candidateId, newCandidate);
}

// The line has two numbers to carry, so they go in a record under the keys fame and stake, where
// onAddModerStake stores a bare number.
void QXTranslatorClient::onAddQueenYouStake(const QXUserPtr &sponsor, int fame, int stake)
{
    QXChatMessage message(sponsor, {}, QXChatMessage::MSG_QUEEN_STAKE);
    message.options = Value::record({{"fame", fame}, {"stake", stake}});
    QX::app().chat().addToCurrentRoom(message);
}

void QXTranslatorClient::onQueenWin(const QXUserPtr &winner, const Value &sponsors, int prize, int fame, bool isKing)
{
    QX &app = QX::app();
    // Both popups are handled through their common base, so the branches differ only in the config
    // entry and the class, and the filling below is shared.
    std::shared_ptr<CrownWinPopup> popup;
    if (isKing) {
        app.config().setKingId(winner->id());
        popup = makeShared<QXPopUpKingWin>();
    } else {
        app.config().setQueenId(winner->id());
        popup = makeShared<QXPopUpQueenWin>();
    }
    popup->setSponsors(sponsors);
    popup->setQueen(winner);
    popup->setPrize(prize);
    popup->setFame(fame);
    // Shown only after all four values are set, so it never appears half filled.
    app.popuper().show(popup);
}

void QXTranslatorClient::petBeaten(const Value &pet, const QXUserPtr &attacker, bool defended, int fame, bool escaped)
{
    QX &app = QX::app();
    const bool isMine = app.isMe(pet["ownerId"].toText());
    // Without a defence this text is final and fame is not used. With one, it is replaced by a
    // sentence around the number: a fame of 15 gives the opening words, then 15, then the closing
    // words.
    QString text = Str::getBase(isMine ? "user_bit_your_pet"_key : "user_bit_pet"_key);
    if (defended) {
        text = Str::getBase(isMine ? "user_attemp_bit_your_pet_but_attack"_key : "user_attemp_bit_pet_but_attack"_key)
               + QString::number(fame) + Str::getBase("of_fame_bit"_key);
    }
    app.addSystemMessage(text, attacker, {}, PetModel::createFromFMS(pet));
    // An escape is a second line after the first, whatever the outcome of the attack, and it gets
    // a pet model of its own.
    if (escaped)
        app.addSystemMessage(Str::getBase("pet_left_job_and_escape"_key), attacker, {}, PetModel::createFromFMS(pet));
}

void QXTranslatorClient::startEffect(const Value &effect)
{
    addEffectLine(QXChatMessage::MSG_START_EFFECT, effect);

    QXUserMe &me = QX::app().me();
    me.setCurrentEffect(EffectModel::createFromFMS(effect));
    // Read back from the effect just stored, so setCurrentEffect must come first. The slot may be
    // null, which counts as a time of 0.
    const EffectSlot *slot = me.currentEffect()->slot();
    constexpr int longest = std::numeric_limits<int>::max() - QXUserMe::effectGraceSeconds;
    // The clamp comes before the addition: a negative time becomes 0, and one near the largest int
    // is lowered enough that adding the grace cannot overflow. A slot time of 60 gives 60 plus the
    // grace.
    me.setEffectTime(std::clamp(slot ? slot->time() : 0, 0, longest) + QXUserMe::effectGraceSeconds);
}

void QXTranslatorClient::endEffect(const Value &effect)
{
    // The line is made from the server's record, not from the user's current effect, which is
    // cleared just below.
    addEffectLine(QXChatMessage::MSG_END_EFFECT, effect);

    QXUserMe &me = QX::app().me();
    me.setCurrentEffect(nullptr);
    me.setEffectTime(0);
}

void QXTranslatorClient::addRec(int total)
{
    QXUserMe &me = QX::app().me();
    QXChatMessage message = ownLine(QXChatMessage::ADD_REC);
    // The gain must be taken before setRecs overwrites the old total: with 10 held and a total of
    // 13, the line carries 3. Working in double keeps the subtraction from overflowing int.
    message.options = static_cast<double>(total) - me.recs();
    me.setRecs(total);
    QX::app().chat().addToCurrentRoom(message);
}

void QXTranslatorClient::appendRec(double delta, int reputation, const Value &voter, bool isBought)
{
    QX &app = QX::app();
    // Set before the filter, so the reputation is updated even when no line follows.
    app.me().setMyrecs(reputation);
    // A line needs a real change and another person as its voter. NaN is tested separately because
    // it compares unequal to 0 and would pass the first check.
    if (delta == 0 || std::isnan(delta) || !voter.toBool() || app.isMe(voter["id"].toText()))
        return;

    QXChatMessage message = ownLine(QXChatMessage::REC);
    message.to = QXUser::createFromFMS(voter);
    message.options = Value::record({{"delta", delta}, {"isBuy", isBought}});
    app.chat().addToCurrentRoom(message);
}

void QXTranslatorClient::updateBanTime(int seconds, const Value &banUser)
{
    QXUserMe &me = QX::app().me();
    me.setBanTime(seconds);
    // A falsy value clears the banning user. If one is already held, it is updated in place, so
    // others that share the object see the new data; otherwise a new one is made.
    if (!banUser.toBool())
        me.setBanUser(nullptr);
    else if (me.banUser())
        me.banUser()->importFromFMS(banUser);
    else
        me.setBanUser(QXUser::createFromFMS(banUser));
}
