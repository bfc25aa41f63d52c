#pragma once

#include "ui/tooltip/IToolTipExt.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The tooltip's text and place: it follows the pointer while it is shown and stays inside the screen.
/// ToolTipSkin.qml draws it and tells it its `size` and the `screen`.
class ToolTip : public QObject, public IToolTipExt
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QRectF screen READ screen WRITE setScreen)
    Q_PROPERTY(QSizeF size READ size WRITE setSize)
    Q_PROPERTY(QPointF position READ position NOTIFY positionChanged)
    Q_PROPERTY(bool shown READ isShown NOTIFY shownChanged)

public:
    static constexpr QPoint defaultOffset{10, 2};

    using QObject::QObject;

    QString text() const override { return m_text; }
    void setText(const QString &text);
    QRectF screen() const override { return m_screen; }
    void setScreen(const QRectF &screen);
    QSizeF size() const { return m_size; }
    void setSize(QSizeF size);
    QPointF position() const { return m_position; }
    bool isShown() const { return m_shown; }

    void setTarget(const IToolTiped &target) override;
    void show(int dx, int dy) override;
    void hide();

    /// Places the box, as near to `position` as the screen allows.
    void move(QPointF position);
    Q_INVOKABLE void pointerMoved(QPointF pointer);

Q_SIGNALS:
    void textChanged();
    void positionChanged();
    void shownChanged();

private:
    QString m_text;
    QRectF m_screen;
    QSizeF m_size;
    QPointF m_position;
    QPointF m_pointer;
    QPoint m_offset = defaultOffset;
    bool m_shown = false;
};
