#pragma once

#include <QRectF>
#include <QString>

class IToolTiped;

/// The tooltip as a target that drives it sees it.
class IToolTipExt
{
public:
    virtual ~IToolTipExt() = default;

    virtual QString text() const = 0;
    virtual QRectF screen() const = 0;

    /// Takes the target's text.
    virtual void setTarget(const IToolTiped &target) = 0;
    /// Shows a hidden tooltip at these offsets from the pointer; a shown one is left as it is.
    virtual void show(int dx, int dy) = 0;
};
