#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

/// The state and the actions of one page of a `PagedPopup`, made with `makeShared`. A page `Foo` is drawn by
/// FooView.qml, or else by the view of its nearest base class that has one, with `required property Foo page`.
class PopupPage : public QObject, public std::enable_shared_from_this<PopupPage>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pages are built by their popup")

protected:
    /// Runs once, at the first display.
    virtual void created() {}
    /// Runs at the first display, whenever the page's tab is chosen again, and whenever its popup comes back.
    virtual void addedToDisplay() {}
    /// Runs after each `addedToDisplay`.
    virtual void removedFromDisplay() {}

private:
    friend class PagedPopup;

    void setOnDisplay(bool onDisplay);

    bool m_created = false;
    bool m_onDisplay = false;
};
