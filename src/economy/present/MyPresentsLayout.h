#pragma once

#include "economy/present/ReceivedPresentsPage.h"

/// The signed-in user's own presents, each of which can be sold.
class MyPresentsLayout : public ReceivedPresentsPage
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pages are built by their popup")

public:
    /// Takes the present off the grid, and gives back what puts it where it was if its sale is lost on its way.
    std::function<void()> removePresent(const QString &id);
    /// Puts the present first, unless the grid has had no list yet.
    void addPresentFMS(const Value &record);

protected:
    void addedToDisplay() override;
};
