#pragma once

#include "platform/Device.h"

#include <optional>

/// The Linux desktop as the device. The screen is kept awake through the desktop's screen-saver service, if it has one.
class DesktopDevice final : public Device
{
public:
    void exit() override;
    void setKeepAwake(bool keepAwake) override;
    double dotsPerInch() const override;

private:
    bool openOutside(const QUrl &url) override;
    void updateScreenSaver();

    bool m_keepAwake = false;
    bool m_isAsking = false;
    std::optional<uint> m_inhibitCookie;
};
