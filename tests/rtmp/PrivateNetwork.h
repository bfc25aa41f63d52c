#pragma once

#include "rtmp/Program.h"

#include <QCoreApplication>

/// A network namespace of the test's own, with nothing but `lo`: there a test may bind any port, and take the network
/// down under a connection. The test runs itself again inside one:
///
///     if (!PrivateNetwork::isInside())
///         return PrivateNetwork::rerunCurrentTest();
namespace PrivateNetwork {

inline constexpr char insideVariable[] = "VORLANO_PRIVATE_NETWORK";

inline bool isInside()
{
    return qEnvironmentVariableIsSet(insideVariable);
}

/// Skips the test where the machine allows no namespaces.
inline void rerunCurrentTest()
{
    if (!Program("unshare", {"-rn", "true"}).succeeds())
        GTEST_SKIP() << "This machine allows no network namespaces";
    const testing::TestInfo *test = testing::UnitTest::GetInstance()->current_test_info();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(insideVariable, "1");
    Program rerun("unshare",
                  {"-rn", "sh", "-c", R"(ip link set lo up && exec "$0" "$1")", QCoreApplication::applicationFilePath(),
                   u"--gtest_filter=%1.%2"_s.arg(test->test_suite_name(), test->name())},
                  environment);
    EXPECT_TRUE(rerun.succeeds());
    EXPECT_THAT(rerun.output(), testing::HasSubstr("[  PASSED  ] 1 test."));
}

} // namespace PrivateNetwork
