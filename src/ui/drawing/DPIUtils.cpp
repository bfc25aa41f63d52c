#include "ui/drawing/DPIUtils.h"

#include "platform/Device.h"
#include "platform/Platform.h"

namespace {

constexpr double millimetresPerInch = 25.4;

/// The nearest of the three densities that screens are classed by.
double densityClass(double dotsPerInch)
{
    return dotsPerInch < 200 ? 160 : dotsPerInch < 280 ? 240 : 320;
}

} // namespace

double DPIUtils::mmToPx(double millimetres)
{
    return millimetres / millimetresPerInch * densityClass(Platform::current().device().dotsPerInch());
}

#include "moc_DPIUtils.cpp"
