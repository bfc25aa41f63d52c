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
    QX::app().getLog(m_user->id(), m_logType, [page = QPointer(this), number = ++m_lastFetch](const QStringList &list) {
        if (page)
            page->onGetLog(number, list);
    });
}

void LogPage::onGetLog(int fetchNumber, const QStringList &list)
{
    Value ids = Value::record();
    for (const QString &line : list) {
        for (const QString &id : idsIn(line))
            ids.set(id, true);
    }
    const auto onReply = [this, fetchNumber, list](const Value &records) { onGetUsers(fetchNumber, list, records); };
    QX::app().connector().call("getChatUsers", reply::ifAlive(this, onReply), ids);
}

void LogPage::onGetUsers(int fetchNumber, const QStringList &list, const Value &userRecords)
{
    // The collector may answer out of order, and a slow answer must not bring back lines that were cleared since.
    if (fetchNumber < m_drawnFetch)
        return;
    m_drawnFetch = fetchNumber;

    m_flow.assign(draw(list, userRecords));
    setIsFull(!m_flow.paragraphs().empty());
    setLoading(false);
}

#include "moc_LogPage.cpp"
