#pragma once

#include "service/Account.h"

#include <deque>

namespace service {

class Seed;

/// The members' accounts: those of the seed, with their friends, letters and presents, and those added since.
class Accounts
{
public:
    Accounts(const Seed &seed, Time now);

    /// A new member, with a token and a session id of their own.
    Account &add(const QString &name, const QString &email, const QString &nick);

    /// The account whose field holds that text, as in `find(&Account::email, address)`. An empty text finds none.
    Account *find(QString Account::*field, const QString &text);
    Account *byId(const QString &id) { return find(&Account::id, id); }
    /// For names that come from the seed or from a test: an unknown one ends the program.
    Account &named(const QString &name);

    /// What must outlive the service: each member's nick and secrets, and who registered, by e-mail address.
    Value kept() const;
    /// Gives the members what `kept` held in a run before, and adds those who had registered in it.
    void takeBack(const Value &kept);

    /// The level of each moderator by user id, as the client is told them.
    Value moderatorLevels() const;

    auto begin() { return m_accounts.begin(); }
    auto end() { return m_accounts.end(); }

    /// An id for a letter, a present or the like that has not been given out before.
    QString nextItemId() { return QString::number(++m_lastItemId); }

private:
    void addSeeded(const Value &row, Time now);

    std::deque<Account> m_accounts;
    int m_lastItemId = 0;
};

} // namespace service
