#pragma once

/// Something with a highlight that a Flasher can make blink.
class IFlasher
{
public:
    virtual void setFlash(bool on) = 0;

protected:
    ~IFlasher() = default;
};
