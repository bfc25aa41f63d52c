#include "economy/log/LogPage.h"

#include "core/QX.h"
#include "core/translator/QXTranslator.h"
#include "core/user/QXUser.h"

LogPage::LogPage(QXUserPtr user, QString logType)
    : m_user(std::move(user))
    , m_logType(std::move(logType))
{
}

void LogPage::fetch()
{
    QX::app().getLog(m_user->id(), m_logType,
                     [page = QPointer(this), number = ++m_lastFetch](const QStringList &lines) {
                         if (page)
                             page->onGetLog(number, lines);
                     });
}

void LogPage::onGetLog(int fetchNumber, QStringList lines)
{
    // The collector may answer out of order, and a slow answer must not bring back lines that were cleared since.
    if (fetchNumber < m_listedFetch)
        return;
    m_listedFetch = fetchNumber;
    lines.removeIf([this](const QString &line) { return !counts(line); });
    setList(lines);

    Value ids = Value::record();
    for (const QString &line : std::as_const(lines)) {
        for (const QString &id : idsIn(line))
            ids.set(id, true);
    }
    const auto onReply = [this, fetchNumber](const Value &records) { onGetUsers(fetchNumber, records); };
    QX::app().connector().call("getChatUsers", reply::ifAlive(this, onReply), ids);
}

void LogPage::onGetUsers(int fetchNumber, const Value &userRecords)
{
    // A newer list is waiting for its own users.
    if (fetchNumber != m_listedFetch)
        return;
    m_flow.assign(draw(userRecords));
    setIsFull(!list().isEmpty());
    setLoading(false);
}

#include "moc_LogPage.cpp"
