#pragma once

#include "core/user/QXUser.h"
#include "ui/popup/QXPopup.h"

#include <QVariantList>

/// Sells bans of a user's chat and camera, and holds the administrators' tools on that user's account.
class QXPopupBan : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    OBSERVABLE_SHARED(QXUser, user, setUser)
    OBSERVABLE(bool, anonim, setAnonim)
    /// A "type", a "title" and a "price" for each kind of ban.
    Q_PROPERTY(QVariantList offers READ offers NOTIFY offersChanged)
    Q_PROPERTY(QString cameraBanTitle READ cameraBanTitle CONSTANT)
    Q_PROPERTY(int cameraBanPrice READ cameraBanPrice CONSTANT)

    /// Only administrators are told about the camera.
    OBSERVABLE(QString, camName, setCamName)
    OBSERVABLE(bool, isCamVirtual, setIsCamVirtual)
    /// The captions of the choices that `setNoClone` and `setShowInList` take by position.
    Q_PROPERTY(QStringList cloneDP MEMBER m_cloneDP CONSTANT)
    Q_PROPERTY(QStringList showInListDP MEMBER m_showInListDP CONSTANT)

public:
    QXPopupBan();

    QVariantList offers() const;
    static QString cameraBanTitle();
    static int cameraBanPrice();

    // These close the popup, unless their request cannot leave.
    Q_INVOKABLE void ban(int type);
    Q_INVOKABLE void cameraBan();
    Q_INVOKABLE void hardBan();
    Q_INVOKABLE void hardUnban();
    Q_INVOKABLE void banByIp();

    // These leave it open.
    Q_INVOKABLE void markCameraVirtual(bool isVirtual);
    Q_INVOKABLE void setNoClone(int choice);
    Q_INVOKABLE void setShowInList(int choice);

Q_SIGNALS:
    void offersChanged();

protected:
    void created() override;

private:
    void onGetUser(const Value &result);
    void requestAndClose(const QString &name);

    QStringList m_cloneDP;
    QStringList m_showInListDP;
};
