#pragma once

#include "core/user/QXUser.h"
#include "ui/lists/SharedList.h"
#include "ui/popup/PopupPage.h"

/// The friends page of the user's own profile. It fetches its list once: those online first, each group by nick.
class BoxFriends : public PopupPage
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pages are built by their popup")
    OBSERVABLE(bool, loading, setLoading, true)
    Q_PROPERTY(SharedListModel *provider READ provider CONSTANT)

public:
    SharedList<QXUser> *provider() { return &m_provider; }

    /// Opens the action menu on anybody but the signed-in user.
    Q_INVOKABLE static void showMenu(QXUser *user);
    /// Takes away the first row of that user, if there is one.
    void removeFriend(const QString &userId);

protected:
    void created() override;

private:
    void onGetFriends(const Value &records);

    SharedList<QXUser> m_provider{this};
};
