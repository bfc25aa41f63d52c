#pragma once

#include "platform/Observable.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QXPopuper;

/// The state and the actions of a dialog, made with `makeShared` and shown through `QXPopuper`. A popup `Foo` is
/// drawn by FooView.qml, or else by the view of its nearest base class that has one.
class QXPopup : public QObject, public std::enable_shared_from_this<QXPopup>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    OBSERVABLE(QString, title, setTitle)
    OBSERVABLE(bool, isHideCloseBut, setHideCloseBut)
    /// Exempts the popup from `QXPopuper::onClickShield`.
    OBSERVABLE(bool, hard, setHard)
    /// Informative only: popups come up in the order of the calls.
    OBSERVABLE(int, priority, setPriority)
    Q_PROPERTY(bool onDisplay READ onDisplay NOTIFY onDisplayChanged)

public:
    /// True while this is the layer's current popup; false while it is covered and once it is closed.
    bool onDisplay() const { return m_layer != nullptr; }

    /// The popup's own close, run by the frame's close button but not when the layer closes the popup. It does
    /// nothing while the popup is off the display.
    Q_INVOKABLE virtual void hide();

Q_SIGNALS:
    void onDisplayChanged();

protected:
    /// Runs once, at the first display. The opener has set the fields by then, and the view does not exist yet.
    virtual void created() {}
    /// Runs at the first display and at every return from under another popup.
    virtual void addedToDisplay() {}
    /// Runs after each `addedToDisplay`, when the popup is covered or closed.
    virtual void removedFromDisplay() {}

private:
    friend class QXPopuper;

    void enter(QXPopuper &layer);
    void leave();

    QXPopuper *m_layer = nullptr;
    bool m_created = false;
    bool m_added = false;
};
