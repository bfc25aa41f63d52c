#pragma once

#include <chrono>

class Program;

/// What a running program takes of the machine.
namespace usage {

/// Watches all its threads for that long. 100 is one whole core.
double cpuPercent(const Program &program, std::chrono::milliseconds period);
double residentMebibytes(const Program &program);
double peakMebibytes(const Program &program);

} // namespace usage

using Moment = std::chrono::steady_clock::time_point;

Moment now();
double millisecondsBetween(Moment from, Moment to);
/// Keeps the event loop, and with it the service, running.
void idleUntil(Moment moment);
