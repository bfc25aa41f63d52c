#include "support/EndOfApplication.h"

#include <QCoreApplication>

#include <cstdlib>
#include <unistd.h>

namespace {

/// A hang at the end is for good, so the process is ended by a signal instead, which fails the test.
constexpr std::chrono::seconds endLimit{5};

} // namespace

void expectEndsWithTheApplication(const std::function<void()> &scenario, const std::function<bool()> &holds)
{
    // The process runs the test again from its start rather than forking, which Qt's threads would not survive.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto end = [&] {
        alarm(static_cast<unsigned>(endLimit.count()));
        scenario();
        // The application lives in main's frame; the process ends before that frame could destroy it again.
        QCoreApplication::instance()->~QCoreApplication();
        std::_Exit(!testing::Test::HasFailure() && (!holds || holds()) ? EXIT_SUCCESS : EXIT_FAILURE);
    };
    EXPECT_EXIT(end(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}
