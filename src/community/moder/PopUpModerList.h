#pragma once

#include "core/user/QXUser.h"
#include "ui/lists/SharedList.h"
#include "ui/popup/QXPopup.h"

/// The police by rank, with the number of free places. It asks the server each time that it comes to the display, and
/// the answer renews the application's moderators too.
class PopUpModerList : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")

public:
    enum State { Loading, Normal, Empty };
    Q_ENUM(State)

private:
    OBSERVABLE(State, state, setState, Loading)
    OBSERVABLE(int, maxModers, setMaxModers)
    /// Negative when the police is over its strength.
    OBSERVABLE(int, vacancy, setVacancy)
    Q_PROPERTY(SharedListModel *sherifsList READ sherifsList CONSTANT)
    Q_PROPERTY(SharedListModel *permsList READ permsList CONSTANT)
    /// Everybody else whom the server lists.
    Q_PROPERTY(SharedListModel *tempsList READ tempsList CONSTANT)

public:
    SharedList<QXUser> *sherifsList() { return &m_sherifsList; }
    SharedList<QXUser> *permsList() { return &m_permsList; }
    SharedList<QXUser> *tempsList() { return &m_tempsList; }

    void reload();

protected:
    void addedToDisplay() override { reload(); }

private:
    void onGetModers(const Value &record);

    SharedList<QXUser> m_sherifsList{this};
    SharedList<QXUser> m_permsList{this};
    SharedList<QXUser> m_tempsList{this};
};
