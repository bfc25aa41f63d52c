#pragma once

#include "profile/mail/QXMailModel.h"
#include "ui/lists/SharedList.h"
#include "ui/popup/PopupPage.h"

/// The mail page of the user's own profile. It lists the new letters or, when there are none or on request, all of
/// them; the newest first.
class BoxMails : public PopupPage
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pages are built by their popup")

public:
    /// `Empty` is the server's word that there are no letters, not a list from which all were deleted.
    enum State { Loading, Empty, Normal };
    Q_ENUM(State)

    OBSERVABLE(State, state, setState, Loading)
    /// The full list has been asked for.
    OBSERVABLE(bool, loadAll, setLoadAll)
    /// The letters that the full list came with, less those deleted here.
    OBSERVABLE(int, numMails, setNumMails)
    /// The listed letters from others that are still unread.
    OBSERVABLE(int, unread, setUnread)
    Q_PROPERTY(SharedListModel *provider READ provider CONSTANT)

public:
    SharedList<QXMailModel> *provider() { return &m_provider; }

    Q_INVOKABLE void showAll();
    /// Marks the letter read and shows it.
    Q_INVOKABLE static void open(QXMailModel *mail);
    /// Takes the letter off the list without waiting for the server, once the request has left.
    Q_INVOKABLE void remove(const QString &mailId);
    /// Puts a letter that has just arrived on top, whatever its time.
    void addMail(std::shared_ptr<QXMailModel> mail);
    /// The box has no limit, so there is nothing to bring up to date.
    void updateMaxMailCount() {}

protected:
    void created() override;

private:
    void onGetNewMails(const Value &records);
    void onGetMails(const Value &records);
    void list(const Value &records);
    void follow(const QXMailModel &mail);
    void countUnread();

    SharedList<QXMailModel> m_provider{this};
};
