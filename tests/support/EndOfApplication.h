#pragma once

#include "support/Testing.h"

/// The end of `main`, where the event loop has ended and the application is destroyed. `scenario` runs in a process
/// of its own, which then destroys the application and ends; the test fails unless it ends by itself within a few
/// seconds, with no failure and with `holds` true by then. What the scenario leaves alive after the application is
/// never destroyed.
void expectEndsWithTheApplication(const std::function<void()> &scenario, const std::function<bool()> &holds = {});
