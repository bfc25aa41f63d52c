/*
 * Joins an observable user to the paged popup base and overrides its makePage hook to supply the
 * log's page.
 */
#pragma once

#include "core/user/QXUser.h"
#include "ui/popup/PagedPopup.h"

/// The private-message log of one user.
class PopUpPrivs : public PagedPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    OBSERVABLE_SHARED(QXUser, user, setUser)

public:
    PopUpPrivs();

protected:
    std::shared_ptr<PopupPage> makePage(const QString &tab) override;
};
