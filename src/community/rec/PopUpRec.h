#pragma once

#include "core/user/QXUser.h"
#include "ui/popup/QXPopup.h"

/// Spends one of the signed-in user's recommendations on another user's reputation.
class PopUpRec : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    OBSERVABLE_SHARED(QXUser, user, setUser)
    OBSERVABLE(bool, anonim, setAnonim)
    Q_PROPERTY(bool isPraise MEMBER m_isPraise CONSTANT)
    Q_PROPERTY(int price READ price NOTIFY termsChanged)
    Q_PROPERTY(int points READ points NOTIFY termsChanged)

public:
    int price() const;
    /// How far the vote moves the reputation, up or down.
    int points() const;

    Q_INVOKABLE void vote();

Q_SIGNALS:
    void termsChanged();

protected:
    explicit PopUpRec(bool isPraise);

private:
    bool m_isPraise;
};
