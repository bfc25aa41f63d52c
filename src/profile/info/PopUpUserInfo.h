#pragma once

#include "core/user/QXUser.h"
#include "ui/popup/PagedPopup.h"

/// Another user's information, with the presents that they have received as its one page.
class PopUpUserInfo : public PagedPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    /// Refreshed in place from the server.
    OBSERVABLE_SHARED(QXUser, user, setUser)

public:
    PopUpUserInfo();

    /// Opens the service's page at the host social network, pointed at the user.
    Q_INVOKABLE void openHostPage() const;

protected:
    void created() override;
    std::shared_ptr<PopupPage> makePage(const QString &tab) override;

private:
    void onGetUser(const Value &result);
};
