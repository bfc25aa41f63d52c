#pragma once

#include "core/user/QXUserPtr.h"
#include "platform/Observable.h"
#include "ui/popup/PopupPage.h"
#include "ui/richtext/RichFlow.h"

class Value;

/// The reader that all log pages share. It fetches one log of one user, asks in one request who the users in it are,
/// and replaces its flow with the drawn lines.
class LogPage : public PopupPage
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pages are built by their popup")
    Q_PROPERTY(RichFlow *flow READ flow CONSTANT)
    /// Until the first drawing.
    OBSERVABLE(bool, loading, setLoading, true)
    /// The lines of the latest fetch that count.
    OBSERVABLE(QStringList, list, setList)
    /// The list held a line at the last drawing, even if that could not be drawn.
    OBSERVABLE(bool, isFull, setIsFull)

public:
    RichFlow *flow() { return &m_flow; }
    /// Whose log this is.
    const QXUser &user() const { return *m_user; }

protected:
    LogPage(QXUserPtr user, QString logType);

    void fetch();

    virtual bool counts(const QString & /*line*/) const { return true; }
    /// The ids of the users that a line needs for its drawing.
    virtual QStringList idsIn(const QString &line) const = 0;
    /// Draws the list. `userRecords` is keyed by id, and lacks the users that the server does not know.
    virtual std::vector<RichParagraph> draw(const Value &userRecords) const = 0;

private:
    void onGetLog(int fetchNumber, QStringList lines);
    void onGetUsers(int fetchNumber, const Value &userRecords);

    QXUserPtr m_user;
    QString m_logType;
    RichFlow m_flow{this};
    int m_lastFetch = 0;
    int m_listedFetch = 0;
};
