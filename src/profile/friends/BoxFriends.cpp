/*
 * Fetches the signed-in user's friends when the page is created, sorts them and fills the list
 * that the page shows. Later removals work on that list and don't fetch it again.
 */
#include "profile/friends/BoxFriends.h"

#include "chat/menu/QXMenuShower.h"
#include "core/QX.h"
#include "core/translator/QXTranslator.h"
#include "core/user/QXUserMe.h"

void BoxFriends::showMenu(QXUser *user)
{
    if (!QX::app().isMe(user->id()))
        QX::app().menuShower().show(user);
}

void BoxFriends::removeFriend(const QString &userId)
{
    // Rows are matched by id, so the caller needs no pointer to the listed object.
    m_provider.removeAt(m_provider.indexOf([&](const QXUser &user) { return user.id() == userId; }));
}

void BoxFriends::created()
{
    QX::app().connector().call("getFriends", reply::ifAlive(this, &BoxFriends::onGetFriends), QX::app().me().id());
}

void BoxFriends::onGetFriends(const Value &records)
{
    std::vector<QXUserPtr> users;
    for (const Value &record : records.values())
        users.push_back(QXUser::createFromFMS(record));
    // Nicks are compared only between two users of the same presence. With Zoe and Bob online and
    // Adam offline, the order is Bob, Zoe, Adam. Equal nicks keep the order of the reply.
    std::stable_sort(users.begin(), users.end(), [](const QXUserPtr &a, const QXUserPtr &b) {
        return a->online() == b->online() ? a->nick() < b->nick() : a->online();
    });
    m_provider.assign(std::move(users));
    setLoading(false);
}

#include "moc_BoxFriends.cpp"
