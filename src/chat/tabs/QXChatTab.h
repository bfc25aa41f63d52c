/*
 * Joins an open room to the state that its tab shows. The tab shares ownership of the room and
 * holds the flasher, which reaches the tab through the privately inherited IFlasher; stateChanged
 * tells the view to read state() again.
 */
#pragma once

#include "platform/Observable.h"
#include "utils/Flasher.h"
#include "utils/IFlasher.h"

#include <QtQml/qqmlregistration.h>

#include <memory>

class QXChatRoom;

/// The tab of one open room: its title, and whether it is selected, flashing or under the pointer.
class QXChatTab : public QObject, private IFlasher
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tabs are made by the tab bar")
    Q_PROPERTY(QString roomId READ roomId CONSTANT)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)

    OBSERVABLE(QString, title, setTitle)

public:
    enum class State { Normal, Over, Selected, Flash };
    Q_ENUM(State)

    explicit QXChatTab(std::shared_ptr<QXChatRoom> room);

    const std::shared_ptr<QXChatRoom> &room() const { return m_room; }
    QString roomId() const;
    Flasher &flasher() { return m_flasher; }
    State state() const;

    Q_INVOKABLE void setOver(bool isOver);
    void setSelected(bool isSelected);

Q_SIGNALS:
    void stateChanged();

private:
    void setFlash(bool on) override;
    void followMe();
    void updateTitle();

    std::shared_ptr<QXChatRoom> m_room;
    bool m_isLit = false;
    bool m_isOver = false;
    bool m_isSelected = false;
    // Declared last, so it is destroyed first, while the flag that setFlash() writes still exists.
    Flasher m_flasher{this};
};
