#pragma once

#include <QString>

#include <vector>

/// Prints the figures as they are measured, each beside its target if it has one.
namespace report {

void heading(const QString &text);
void figure(const QString &name, double value, const char *unit);
void atMost(const QString &name, double value, const char *unit, double target);

/// `share` runs from 0 for the least value to 1 for the greatest.
double percentile(std::vector<double> values, double share);
double median(const std::vector<double> &values);

} // namespace report
