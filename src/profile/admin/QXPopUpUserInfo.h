#pragma once

#include "core/user/QXUser.h"
#include "ui/popup/QXPopup.h"

/// Lists, for an administrator, every field of a user's record on the server.
class QXPopUpUserInfo : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    OBSERVABLE(QString, userId, setUserId)
    OBSERVABLE(bool, loading, setLoading, true)
    OBSERVABLE(QString, infoTxt, setInfoTxt)
    /// The user to whom the record belongs, when the server names one.
    OBSERVABLE_SHARED(QXUser, ownerUser, setOwnerUser)

protected:
    void created() override;

private:
    void onGetUserInfo(const Value &result);
};
