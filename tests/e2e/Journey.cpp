/*
 * Runs the tests of both suites in two editions, named by the locale's first two letters.
 */
#include "e2e/Journey.h"

namespace {

auto bothEditions()
{
    return testing::Values(Edition::russian(), Edition::ukrainian());
}

} // namespace

INSTANTIATE_TEST_SUITE_P(, WatchingJourney, bothEditions(), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(, ChatJourney, bothEditions(), testing::PrintToStringParamName());
