#pragma once

#include "platform/Shared.h"
#include "ui/popup/QXPopup.h"

#include <memory>
#include <vector>

/// The popup layer: displays one popup at a time and keeps those it covers on a last-in-first-out stack.
class QXPopuper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application owns the popup layer")
    Q_PROPERTY(QXPopup *currentPopup READ currentPopup NOTIFY currentPopupChanged)
    Q_PROPERTY(bool visible READ visible NOTIFY currentPopupChanged)

public:
    using QObject::QObject;
    ~QXPopuper() override;

    QXPopup *currentPopup() const { return m_current.get(); }
    bool visible() const { return m_current != nullptr; }
    /// The popups put aside; the last one comes back first.
    const std::vector<std::shared_ptr<QXPopup>> &queue() const { return m_queue; }

    /// The current popup if it is a `T`, else null.
    template <typename T>
    T *current() const
    {
        return dynamic_cast<T *>(m_current.get());
    }

    /// Displays the popup, putting the current one aside.
    void show(const std::shared_ptr<QXPopup> &popup);

    /// Makes a `T` from the arguments and shows it.
    template <typename T, typename... Args>
    std::shared_ptr<T> open(Args &&...args)
    {
        auto popup = makeShared<T>(std::forward<Args>(args)...);
        show(popup);
        return popup;
    }

    /// Puts the popup aside without showing it: it comes up when the current one closes.
    void addQueue(std::shared_ptr<QXPopup> popup);

    /// Closes the current popup, without running its own `hide`, and brings back the one put aside last.
    Q_INVOKABLE void hide();
    /// Closes the current popup and drops all that were put aside.
    Q_INVOKABLE void hideAll();

    template <typename T>
    void hideByClass()
    {
        if (current<T>())
            hide();
    }

    /// For a view that wants taps outside a popup to close it. The layer's own view does not.
    Q_INVOKABLE void onClickShield();

Q_SIGNALS:
    void currentPopupChanged();

private:
    void display(const std::shared_ptr<QXPopup> &popup);
    void takeOffDisplay();

    std::shared_ptr<QXPopup> m_current;
    std::vector<std::shared_ptr<QXPopup>> m_queue;
    int m_leaving = 0;
};
