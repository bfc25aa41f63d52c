#pragma once

#include "ui/popup/QXPopuper.h"

#include <QHash>
#include <QPointer>
#include <QQuickItem>

/// Holds the views of a layer's popups. A view is made at its popup's first display, kept hidden while the popup is
/// covered, and keeps the popup alive for as long as it exists.
class PopupHost : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QXPopuper *popuper READ popuper WRITE setPopuper NOTIFY popuperChanged)

public:
    using QQuickItem::QQuickItem;

    QXPopuper *popuper() const { return m_popuper; }
    void setPopuper(QXPopuper *popuper);

Q_SIGNALS:
    void popuperChanged();

protected:
    void componentComplete() override;
    /// Keeps the Tab key going round inside the current view.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QXPopup *currentPopup() const { return m_popuper ? m_popuper->currentPopup() : nullptr; }
    void synchronise();
    bool isOnLayer(const QXPopup *popup) const;
    QQuickItem *createView(QXPopup &popup);

    QPointer<QXPopuper> m_popuper;
    QHash<const QXPopup *, QQuickItem *> m_views;
    bool m_synchronising = false;
};
