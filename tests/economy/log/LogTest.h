#pragma once

#include "app_support/AppTest.h"
#include "economy/log/LogPage.h"
#include "ui/popup/PagedPopup.h"
#include "utils/TimeUtils.h"

/// An AppTest that plays the chat server and the log collector for the log pages. "Борис" and "Вера" are the users
/// whom the server knows.
class LogTest : public AppTest
{
protected:
    /// Opens a log popup on "Ольга", or on somebody else.
    template <typename Popup>
    std::shared_ptr<Popup> open(const QString &tab = {}, const QXUserPtr &owner = user(u"Ольга"_s))
    {
        auto popup = makeShared<Popup>();
        popup->setUser(owner);
        if (!tab.isEmpty())
            popup->setSelected(tab);
        popuper().show(popup);
        return popup;
    }

    ScriptedHttp::Request &grantTicket()
    {
        server().reply(u"getLogSig"_s, Value::record({{"sig", "ok"}}));
        return platform.http().requests.back();
    }

    /// Answers with those of the known users that were asked for.
    void resolveUsers()
    {
        const Value asked = server().last(u"getChatUsers"_s).arguments[0];
        Value users = Value::record();
        for (const QString &nick : {u"Борис"_s, u"Вера"_s}) {
            if (asked.has(records::idOf(nick)))
                users.set(records::idOf(nick), records::user(nick, {{"online", false}}));
        }
        server().reply(u"getChatUsers"_s, users);
    }

    /// Takes the latest fetch to its end.
    void serve(const QStringList &lines)
    {
        grantTicket().answer(lines.join(u"\r\n"_s).toUtf8());
        resolveUsers();
    }

    static LogPage &page() { return dynamic_cast<LogPage &>(*current<PagedPopup>()->page()); }
    static QStringList drawn() { return page().flow()->plainLines(); }

    const QString boris = records::idOf(u"Борис"_s);
    const QString vera = records::idOf(u"Вера"_s);
    const QString stamp = u"1709629620000"_s;
    /// The stamp in this machine's time zone.
    const QString date = TimeUtils::getDateShort(stamp.toDouble());
};
