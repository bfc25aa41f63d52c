/*
 * Declares an item that redraws itself from two observable properties, a shape and a colour, and
 * is usable from QML.
 */
#pragma once

#include "platform/Observable.h"

#include <QColor>
#include <QQuickPaintedItem>

/// One of the kit's line icons, in any colour and sharp at any size.
class Glyph : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    // A new shape also needs its strokes in `strokesOf`; without a case there it draws nothing, as
    // `None` does.
    enum Shape {
        None,
        Back,
        Chat,
        Check,
        ChevronDown,
        ChevronLeft,
        ChevronRight,
        ChevronUp,
        Clock,
        Close,
        Info,
        List,
        Lock,
        Menu,
        Minus,
        Plus,
        Power,
        Quality,
        Send,
        Spinner,
        Television,
        Tiles,
        Tray,
        Wallet,
        Warning,
    };
    Q_ENUM(Shape)

    OBSERVABLE(Shape, shape, setShape, None)
    OBSERVABLE(QColor, color, setColor, QColor(Qt::white))

public:
    explicit Glyph(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;
};
