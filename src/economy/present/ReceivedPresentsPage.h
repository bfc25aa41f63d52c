#pragma once

#include "economy/present/MyPresentModel.h"
#include "ui/lists/SharedList.h"
#include "ui/popup/PopupPage.h"

/// A grid of the presents that one user has received, which its subclass fetches at every display.
class ReceivedPresentsPage : public PopupPage
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pages are built by their popup")

public:
    /// What the latest reply said. A later fetch does not bring `Loading` back.
    enum State { Loading, Empty, Normal };
    Q_ENUM(State)

    SharedList<MyPresentModel> *tile() { return &m_tile; }

private:
    Q_PROPERTY(SharedListModel *tile READ tile CONSTANT)
    OBSERVABLE(State, state, setState, Loading)

protected:
    void onGetPresents(const Value &records);
    /// Whether any reply has filled the grid.
    bool holdsList() const { return m_holdsList; }

private:
    SharedList<MyPresentModel> m_tile{this};
    bool m_holdsList = false;
};
