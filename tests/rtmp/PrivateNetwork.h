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

/// Skips the test where the machine allows no namespaces. The shell commands of `setUp` run first inside, where they
/// may also shape the network and mount over files.
inline void rerunCurrentTest(const QString &setUp = {})
{
    if (!Program("unshare", {"-rn", "true"}).succeeds())
        GTEST_SKIP() << "This machine allows no network namespaces";
    const testing::TestInfo *test = testing::UnitTest::GetInstance()->current_test_info();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(insideVariable, "1");
    const QString script =
        u"ip link set lo up && %1 exec \"$0\" \"$1\""_s.arg(setUp.isEmpty() ? setUp : setUp + u" &&"_s);
    Program rerun("unshare",
                  {"-rnm", "sh", "-c", script, QCoreApplication::applicationFilePath(),
                   u"--gtest_filter=%1.%2"_s.arg(test->test_suite_name(), test->name())},
                  environment);
    EXPECT_TRUE(rerun.succeeds());
    EXPECT_THAT(rerun.output(), testing::HasSubstr("[  PASSED  ] 1 test."));
}

} // namespace PrivateNetwork
