/*
 * Runs the mail page: fetches the letters, lists them newest first and keeps the unread count in
 * step. created asks for the new letters, and an empty reply leads on to showAll for the full
 * list. Both replies end in list, which replaces the rows and sets the state. Each letter is
 * followed by signal, so a change made elsewhere to its isRead or isMe also leads to a recount.
 */
#include "profile/mail/BoxMails.h"

#include "core/QX.h"
#include "core/translator/QXTranslator.h"
#include "core/user/QXUserMe.h"
#include "profile/mail/QXpopUpReadMail.h"
#include "ui/popup/QXPopuper.h"

void BoxMails::showAll()
{
    // The state and loadAll are copied before the request changes them, so that a lost reply can
    // put both back.
    const auto unsent = [this, state = state(), loadAll = loadAll()] {
        setState(state);
        setLoadAll(loadAll);
    };
    const reply::Handler onGetMails{
        {reply::always, reply::ifAlive(this, &BoxMails::onGetMails)},
        {reply::lost, reply::ifAlive(this, unsent)},
    };
    const bool isSent = QX::app().connector().call("getMails", onGetMails);
    if (!isSent)
        return;
    // This waits until the request has left, as a page set to Loading without one would have no
    // reply to end it.
    setState(Loading);
    setLoadAll(true);
}

void BoxMails::open(QXMailModel *mail)
{
    const auto reader = makeShared<QXpopUpReadMail>();
    // The reader shares ownership of the letter, which can therefore be taken off the list while
    // it is still being read.
    reader->setMail(mail->shared_from_this());
    QX::app().popuper().show(reader);
    // The server takes a letter for read when its body is asked for, which cannot happen while the link is down.
    if (!mail->isRead() && reader->hasAsked()) {
        // For a letter on the page, this signal is what brings the unread count up to date; open
        // is static and can't do it itself.
        mail->setIsRead(true);
        QXUserMe &me = QX::app().me();
        // The count stops at zero: 5 becomes 4, and 0 stays 0.
        me.setMailCount(std::max(me.mailCount(), 1) - 1);
    }
}

void BoxMails::remove(const QString &mailId)
{
    const bool isSent = QX::app().connector().call("removeMail", {}, mailId);
    if (!isSent)
        return;
    // The search runs from the bottom and ends at the first match, so one call takes away at most
    // one row.
    for (int row = m_provider.count() - 1; row >= 0; --row) {
        if (m_provider.at(row)->id() == mailId) {
            m_provider.removeAt(row);
            setNumMails(numMails() - 1);
            countUnread();
            return;
        }
    }
}

void BoxMails::addMail(std::shared_ptr<QXMailModel> mail)
{
    // This must come before the move below, which leaves the pointer empty.
    follow(*mail);
    m_provider.insert(0, std::move(mail));
    countUnread();
    // A page that is still Loading stays so until its reply has been listed.
    if (state() == Empty)
        setState(Normal);
}

void BoxMails::created()
{
    QX::app().connector().call("getNewMails", reply::ifAlive(this, &BoxMails::onGetNewMails));
}

void BoxMails::onGetNewMails(const Value &records)
{
    if (records.size() == 0)
        showAll();
    else
        list(records);
}

void BoxMails::onGetMails(const Value &records)
{
    list(records);
    // Only the full list sets this total; a list of new letters leaves it alone.
    setNumMails(m_provider.count());
}

void BoxMails::list(const Value &records)
{
    std::vector<std::shared_ptr<QXMailModel>> mails;
    for (const Value::Entry &entry : records.entries()) {
        mails.push_back(QXMailModel::createFromFMS(entry.value, entry.key));
        follow(*mails.back());
    }
    // Letters with the same timestamp keep the order of the reply.
    std::stable_sort(mails.begin(), mails.end(),
                     [](const auto &a, const auto &b) { return a->timestamp() > b->timestamp(); });
    m_provider.assign(std::move(mails));
    countUnread();
    setState(m_provider.count() == 0 ? Empty : Normal);
}

void BoxMails::follow(const QXMailModel &mail)
{
    connect(&mail, &QXMailModel::isReadChanged, this, &BoxMails::countUnread);
    connect(&mail, &QXMailModel::isMeChanged, this, &BoxMails::countUnread);
}

void BoxMails::countUnread()
{
    // The user's own letters don't count, even when they are marked unread.
    setUnread(int(
        std::ranges::count_if(m_provider.rows(), [](const auto &mail) { return !mail->isRead() && !mail->isMe(); })));
}

#include "moc_BoxMails.cpp"
