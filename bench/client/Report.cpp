/*
 * Prints aligned lines of figures to standard output and picks the percentiles that go into them.
 */
#include "Report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace report {
namespace {

void print(const QString &name, double value, const char *unit, const QString &remark)
{
    std::printf("  %-58s %8.2f %-4s %s\n", qPrintable(name), value, unit, qPrintable(remark));
    // Makes each figure appear at once, even when the output is a pipe.
    std::fflush(stdout);
}

} // namespace

void heading(const QString &text)
{
    std::printf("\n%s\n", qPrintable(text));
}

void figure(const QString &name, double value, const char *unit)
{
    print(name, value, unit, {});
}

void atMost(const QString &name, double value, const char *unit, double target)
{
    // The target itself still counts as met; NaN, from an empty list, compares false and prints as
    // missed.
    print(name, value, unit, QString::asprintf("target %g: %s", target, value <= target ? "met" : "MISSED"));
}

double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return std::nan("");
    std::sort(values.begin(), values.end());
    // Takes the nearest rank without interpolating: the median of five is index 2, of four the
    // upper middle one.
    return values[std::lround(share * double(values.size() - 1))];
}

double median(const std::vector<double> &values)
{
    return percentile(values, 0.5);
}

} // namespace report
