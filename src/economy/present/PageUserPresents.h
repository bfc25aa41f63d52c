#pragma once

#include "economy/present/ReceivedPresentsPage.h"

/// Another user's presents, only to look at.
class PageUserPresents : public ReceivedPresentsPage
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pages are built by their popup")

public:
    explicit PageUserPresents(QXUserPtr user);

protected:
    void addedToDisplay() override;

private:
    QXUserPtr m_user;
};
