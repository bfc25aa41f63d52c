/*
 * Keeps the members in a deque and finds them by a linear search on one text field. The
 * constructor adds the accounts first, because friends, letters and presents refer to them by
 * name. `kept` and `takeBack` are a pair: they carry nicks and secrets from one run to the next
 * under the e-mail address, from which the id is derived as well.
 */
#include "service/Accounts.h"

#include "service/Secret.h"
#include "service/Seed.h"

#include <QCryptographicHash>

using namespace Qt::StringLiterals;

namespace service {

namespace {

// Any other text, an empty one included, gives a plain member, so a misspelt rank grants no extra
// rights.
Rank rankNamed(const QString &name)
{
    const QHash<QString, Rank> ranks{{u"temporary"_s, Rank::TemporaryModerator},
                                     {u"moderator"_s, Rank::Moderator},
                                     {u"sheriff"_s, Rank::Sheriff},
                                     {u"administrator"_s, Rank::Administrator}};
    return ranks.value(name, Rank::Member);
}

} // namespace

Accounts::Accounts(const Seed &seed, Time now)
{
    for (const Value &row : seed.rows(u"accounts"_s))
        addSeeded(row, now);

    // Each row works one way: a mutual friendship takes two rows.
    for (const Value &row : seed.rows(u"friends"_s))
        named(row["account"].toText()).friends.append(&named(row["friend"].toText()));

    // Only the recipient gets the letter, with `isMine` left false. The sender's account has no
    // copy.
    for (const Value &row : seed.rows(u"letters"_s)) {
        named(row["to"].toText())
            .letters.append({.id = nextItemId(),
                             .other = &named(row["from"].toText()),
                             .title = row["title"].toText(),
                             .text = row["text"].toText(),
                             .time = now - Seed::duration(row["ago"]),
                             .isRead = row["read"].toBool()});
    }

    for (const Value &row : seed.rows(u"presents"_s))
        named(row["to"].toText()).presents.append({nextItemId(), row["kind"].toText(), &named(row["from"].toText())});
}

Account &Accounts::add(const QString &name, const QString &email, const QString &nick)
{
    // A deque does not move its elements when one is added at the end, so pointers between
    // accounts and references given out earlier stay valid. A vector would break them when it
    // grows.
    Account &account = m_accounts.emplace_back();
    // The client takes whoever has an id of 32 characters for a member.
    account.id = QString::fromLatin1(QCryptographicHash::hash(email.toUtf8(), QCryptographicHash::Md5).toHex());
    account.name = name;
    account.email = email;
    account.nick = nick;
    account.rank = Rank::Member;
    // Fresh secrets, which `takeBack` replaces if the member has an entry from an earlier run.
    account.token = makeSecret();
    account.sessionId = makeSecret();
    return account;
}

Account *Accounts::find(QString Account::*field, const QString &text)
{
    const auto found = std::find_if(begin(), end(), [&](const Account &account) { return account.*field == text; });
    // Several accounts can share an empty field, such as `loginKey`, and an empty text would match
    // the first of them.
    return text.isEmpty() || found == end() ? nullptr : &*found;
}

Account &Accounts::named(const QString &name)
{
    Account *account = find(&Account::name, name);
    if (!account)
        qFatal("The seed has no account named \"%s\"", qUtf8Printable(name));
    return *account;
}

Value Accounts::kept() const
{
    Value kept = Value::record();
    for (const Account &account : m_accounts) {
        kept.set(account.email, Value::record({{"name", account.name},
                                               {"nick", account.nick},
                                               {"token", account.token},
                                               {"sessionId", account.sessionId},
                                               {"loginKey", account.loginKey}}));
    }
    return kept;
}

void Accounts::takeBack(const Value &kept)
{
    for (const Value::Entry &entry : kept.entries()) {
        const auto text = [&](const char *field) { return entry.value[field].toText(); };
        // An entry without its nick and both secrets was damaged, and the seed's account stays as it is.
        if (entry.key.isEmpty() || text("nick").isEmpty() || text("token").isEmpty() || text("sessionId").isEmpty())
            continue;
        Account *account = find(&Account::email, entry.key);
        // An address that no account has belongs to somebody who registered in an earlier run.
        // They are added again, unless the entry lacks a name or another account already has it;
        // such an entry is passed over.
        if (!account && !text("name").isEmpty() && !find(&Account::name, text("name")))
            account = &add(text("name"), entry.key, text("nick"));
        if (!account)
            continue;
        account->nick = text("nick");
        account->token = text("token");
        account->sessionId = text("sessionId");
        // This may be empty, so it is not among the texts required above.
        account->loginKey = text("loginKey");
    }
}

Value Accounts::moderatorLevels() const
{
    Value levels = Value::record();
    for (const Account &account : m_accounts) {
        if (account.moderatorLevel() != 0)
            levels.set(account.id, account.moderatorLevel());
    }
    return levels;
}

void Accounts::addSeeded(const Value &row, Time now)
{
    const QString name = row["name"].toText();
    // The address follows from the name, so the account has the same address and id in each run,
    // and `takeBack` can match its entry.
    Account &account = add(name, name + u"@vorlano.test"_s, row["nick"].toText());
    account.rank = rankNamed(row["rank"].toText());
    account.isWoman = row["woman"].toBool();
    account.coins = row["coins"].toInt();
    account.fame = row["fame"].toInt();
    account.reals = row["reals"].toInt();
    account.reputation = row["reputation"].toInt();
    account.recommendations = row["recommendations"].toInt();
    account.lastSeen = now - Seed::duration(row["seen"]);
    // The owner must stand in an earlier row: a later one is not in the deque yet, and `named`
    // would end the program.
    if (row.has("owner"))
        account.owner = &named(row["owner"].toText());
    if (row.has("vip")) {
        account.vipSince = now;
        account.vipDuration = Seed::duration(row["vip"]);
    }
}

} // namespace service
