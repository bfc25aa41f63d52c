#pragma once

#include "platform/Clock.h"
#include "ui/tooltip/ToolTip.h"

#include <QPointer>
#include <QQuickItem>

/// Shows the one tooltip once the pointer has rested on a target, and hides it when the pointer leaves or presses.
/// Views reach it through ToolTipArea.qml.
class ToolTipManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ToolTip *toolTip READ toolTip CONSTANT)

public:
    /// Waited in full for every target, also straight after another one's tooltip.
    static constexpr std::chrono::milliseconds showDelay{500};

    using QObject::QObject;

    ToolTip *toolTip() { return &m_toolTip; }

    /// Follows the pointer over the window that the item is in.
    Q_INVOKABLE void watchWindowOf(QQuickItem *item);

    /// The pointer is on `target`, or the text of the target that it is on has changed.
    Q_INVOKABLE void enter(QObject *target, const QString &text);
    Q_INVOKABLE void leave(QObject *target);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void dismiss();

    ToolTip m_toolTip{this};
    QPointer<QObject> m_target;
    QMetaObject::Connection m_targetWatch;
    TimerHandle m_showTimer;
};
