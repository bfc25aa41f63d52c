/*
 * Builds the action menu on a user from two lists: fixed rows, which stay in place and are shown
 * or hidden, and items, which are chosen once when the menu is made. Both work on the menu's own
 * copy of the user. A refresh writes the server's record into that copy, whose change signals then
 * update the fixed rows. A tapped fixed row goes to FixedRows, a tapped item to onAction, and
 * either way the menu signals that it was used.
 */
#include "chat/menu/QXChatUserMenu.h"

#include "chat/menu/FixedRows.h"
#include "chat/menu/MenuRequests.h"
#include "chat/menu/UserPopups.h"
#include "chat/nick/QXPopUpChangeNick.h"
#include "community/effects/PopUpEffects.h"
#include "community/legions/PopUpLegionOutLegionUser.h"
#include "community/penalty/QXPopUpPenalty.h"
#include "core/translator/QXTranslator.h"
#include "core/user/QXUserMe.h"
#include "profile/admin/QXPopUpUserInfo.h"
#include "profile/friends/QXPopUpRemoveFriendAccept.h"
#include "profile/mail/QXPopUpWriteMail.h"
#include "utils/BidiIsolation.h"
#include "utils/Str.h"

using namespace Qt::StringLiterals;

// The user is cloned, so a refresh changes this copy and not the object that the caller passed.
QXChatUserMenu::QXChatUserMenu(const QXUser &user)
    : m_user(user.clone())
{
    addFixedRows();
    addItems();
}

void QXChatUserMenu::refresh()
{
    // The copy may have gone on to a popup by the time of the reply.
    const auto onGetChatUser = [user = m_user](const Value &record) {
        // A reply that is no record, or that describes another user, leaves the copy as it is.
        if (record.isRecord() && record["id"].toText() == user->id())
            user->importFromFMS(record);
    };
    QX::app().connector().call("getChatUser", onGetChatUser, m_user->id(), true, true);
}

void QXChatUserMenu::addFixedRows()
{
    for (const FixedRows::Row &row : FixedRows::describe(*m_user)) {
        auto item = makeShared<QXActionMenuItem>(row.title);
        // The row is captured by id, and the user is read at the time of the tap, so the action
        // sees what a refresh has brought.
        connect(item.get(), &QXActionMenuItem::clicked, this, [this, id = row.id] {
            Q_EMIT used();
            FixedRows::run(id, m_user);
        });
        m_fixedRows.append(std::move(item));
    }
    // New items have no icon yet and are shown by default, so this first pass is needed to hide
    // the rows that do not apply.
    updateFixedRows();
    // These are the user's properties that the rows depend on: sex picks the Info icon, while the
    // others decide whether rows such as Ban, Bail and HostProfile are shown.
    for (const auto signal :
         {&QXUser::sexChanged, &QXUser::adminChanged, &QXUser::banTimeChanged, &QXUser::realIdChanged})
        connect(m_user.get(), signal, this, &QXChatUserMenu::updateFixedRows);
    // Rights change under an open menu too: the user made sheriff, the signed-in user made or unmade administrator.
    connect(&QX::app(), &QX::moderatorsChanged, this, &QXChatUserMenu::updateFixedRows);
    connect(&QX::app().me(), &QXUser::adminChanged, this, &QXChatUserMenu::updateFixedRows);
}

void QXChatUserMenu::updateFixedRows()
{
    int position = 0;
    for (const FixedRows::Row &row : FixedRows::describe(*m_user)) {
        // Items and rows are matched by position alone. This holds because describe returns its 14
        // rows in one order; leaving one out would put the icons and visibility of the later rows
        // on the wrong items.
        QXActionMenuItem &item = *m_fixedRows.at(position++);
        item.setIcon(QString::fromLatin1(row.icon));
        item.setShowed(row.showed);
    }
}

// What is offered depends on both sides. A user without rights who opens the menu on a guest that
// is no administrator gets four items: private message, punish, letter and animal. On a member the
// friend item joins them.
void QXChatUserMenu::addItems()
{
    const QXUserMe &me = QX::app().me();
    const bool amInCharge = me.admin() || QX::app().isSherif(me.id());
    const bool isMember = !m_user->isGuest();

    if (isMember && amInCharge)
        addModeratorItem();
    // Guests get neither friend item; for a member the friends list picks one of the two.
    if (isMember && me.friends().has(m_user->id()))
        addItem("remove_from_friends"_key, u"heart_break"_s, QXAction::REMOVE_FRIEND);
    else if (isMember)
        addItem("add_to_friends"_key, u"heart"_s, QXAction::ADD_FRIEND);
    addItem("private_message"_key, u"pencil"_s, QXAction::PRIVATE);
    if (!m_user->admin())
        addItem("punish"_key, u"hammer"_s, QXAction::PENALTY);
    // Both flags are required; superadmin alone does not bring this item.
    if (me.admin() && me.superadmin())
        addItem("information"_key, u"hammer"_s, QXAction::FULL_INFO);
    if (me.admin() && isMember) {
        addItem("remove_candidate_kings"_key, u"crown"_s, QXAction::REMOVE_KING);
        addItem("remove_candidate_queen"_key, u"crown"_s, QXAction::REMOVE_QUEEN);
    }
    if (amInCharge)
        addItem("change_your_nickname"_key, u"layer_pencil"_s, QXAction::CHANGE_NICK);
    addItem("write_a_letter"_key, u"mail_16x16"_s, QXAction::MAIL);
    addItem("turn_into_an_animal"_key, u"wand_hat"_s, QXAction::ADD_EFFECT);
}

// The first match wins, so a sheriff who also counts as a moderator gets the sheriff's title. The
// three removal rows differ in title and icon but share one action.
void QXChatUserMenu::addModeratorItem()
{
    const QX &app = QX::app();
    const QString id = m_user->id();
    if (app.isSherif(id))
        addItem("remove_the_sheriff"_key, u"sherif"_s, QXAction::REMOVE_MODER);
    else if (app.isPermModerator(id))
        addItem("remove_moderator"_key, u"perm_moder"_s, QXAction::REMOVE_MODER);
    else if (app.isModerator(id))
        addItem("remove_moderator"_key, u"universal_mini"_s, QXAction::REMOVE_MODER);
    else
        addItem("make_a_moderator"_key, u"perm_moder"_s, QXAction::ADD_MODER);
}

void QXChatUserMenu::addItem(const TextKey &title, const QString &icon, QXAction action)
{
    auto item = makeShared<QXActionMenuItem>(title, action);
    item->setIcon(icon);
    // The handler holds the item as a plain pointer, which is valid because the item itself sends
    // the signal. A shared pointer here would make the item keep itself alive. The action can be
    // dereferenced because addItem always sets one.
    connect(item.get(), &QXActionMenuItem::clicked, this, [this, row = item.get()] {
        onAction(*row->action());
        Q_EMIT used();
    });
    m_items.append(std::move(item));
}

void QXChatUserMenu::onAction(QXAction action) const
{
    const QString id = m_user->id();
    switch (action) {
    case QXAction::ADD_FRIEND:
        QX::app().connector().addFriend(id);
        break;
    case QXAction::REMOVE_FRIEND:
        showWithUser<QXPopUpRemoveFriendAccept>(m_user);
        break;
    case QXAction::PENALTY:
        showWithUserId<QXPopUpPenalty>(m_user, penaltyTitle());
        break;
    case QXAction::FULL_INFO:
        showWithUserId<QXPopUpUserInfo>(m_user);
        break;
    case QXAction::MAIL:
        showWithUser<QXPopUpWriteMail>(m_user);
        break;
    case QXAction::CHANGE_NICK:
        showWithUser<QXPopUpChangeNick>(m_user);
        break;
    case QXAction::ADD_MODER:
        // The level asks for a permanent moderator; the fixed row MakeSherif sends the same
        // request with the sheriff's level.
        MenuRequests::addModer(id, Moder::perm);
        break;
    case QXAction::REMOVE_MODER:
        MenuRequests::removeModer(id);
        break;
    case QXAction::REMOVE_KING:
    case QXAction::REMOVE_QUEEN:
        // One request serves both elections, and the flag is true for the king's.
        MenuRequests::removeQueenCandidate(id, action == QXAction::REMOVE_KING);
        break;
    case QXAction::ADD_EFFECT:
        showWithUser<PopUpEffects>(m_user);
        break;
    case QXAction::ADD_INVITE:
        MenuRequests::addInvite(id);
        break;
    case QXAction::REMOVE_INVITE:
        MenuRequests::removeInvite(id);
        break;
    case QXAction::INVITE_LEGION:
        MenuRequests::inviteLegion(id);
        break;
    case QXAction::OUT_LEGION:
        showWithUser<PopUpLegionOutLegionUser>(m_user);
        break;
    default:
        break;
    }
}

QString QXChatUserMenu::penaltyTitle() const
{
    // The nick is isolated so that one written right to left does not reorder the words of the
    // title around it.
    return Str::getBase("choose_a_punishment_for"_key).replace("{0}"_L1, BidiIsolation::isolated(m_user->nick()));
}

#include "moc_QXChatUserMenu.cpp"
