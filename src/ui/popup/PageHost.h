#pragma once

#include "platform/Observable.h"
#include "ui/popup/PopupPage.h"

#include <QHash>
#include <QQuickItem>

/// Shows the view of a popup's page over its whole area. The views of earlier pages are kept hidden, with whatever was
/// typed or scrolled in them.
class PageHost : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    OBSERVABLE(PopupPage *, page, setPage, nullptr)

public:
    explicit PageHost(QQuickItem *parent = nullptr);

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void showPage();

    QHash<const PopupPage *, QQuickItem *> m_views;
};
