#include "e2e_support/Client.h"

#include "support/Testing.h"

namespace {

QStringList argumentsFor(const ServiceAddresses &service)
{
    return {u"--chat-server="_s + service.chat, u"--account-site="_s + service.site,
            u"--channel-site="_s + service.site, u"--log-collector="_s + service.site,
            QStringLiteral("--accounts-helper=" VORLANO_SOURCE_DIR "/tools/service/accounts-helper")};
}

} // namespace

Client::Client(const Screen &screen, const ServiceAddresses &service, const Launch &launch)
    : ProbedWindow(screen, QStringLiteral(VORLANO_BIN_DIR "/") + launch.edition, argumentsFor(service),
                   {u"VORLANO_SERVICE_FOLDER="_s + service.folder, u"VORLANO_ACCOUNT="_s + launch.account})
{
    if (launch.fillsScreen && program().isRunning())
        screen.fillWithWindowOf(program());
}

Client::~Client()
{
    if (testing::Test::HasFailure())
        screenshot(u"failed-%1"_s.arg(testing::UnitTest::GetInstance()->current_test_info()->name()));
    const bool hasCrashed = !program().isRunning() && program().finish() != 0;
    program().stop();
    const QString errors = program().errors();
    const bool hasWarned = errors.contains(u".qml") || errors.contains(u"Sanitizer") || errors.contains(u"QObject::");
    EXPECT_FALSE(hasCrashed || hasWarned) << errors.toStdString();
}
