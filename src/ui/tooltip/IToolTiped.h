#pragma once

#include <QString>

/// A target that drives the tooltip itself, through `IToolTipExt`, instead of leaving it to the manager.
class IToolTiped
{
public:
    virtual ~IToolTiped() = default;

    virtual QString toolTip() const = 0;
    virtual void setToolTip(const QString &text) = 0;
    virtual int toolTipDelay() const = 0;
    virtual int toolTipDX() const = 0;
    virtual int toolTipDY() const = 0;
    virtual int toolTipType() const = 0;
};
