#include "e2e_support/Client.h"

#include "support/Testing.h"

namespace {

QStringList argumentsFor(const ServiceAddresses &service)
{
    return {u"--chat-server="_s + service.chat, u"--account-site="_s + service.site,
            u"--channel-site="_s + (service.pictures.isEmpty() ? service.site : service.pictures),
            u"--log-collector="_s + service.site,
            QStringLiteral("--accounts-helper=" VORLANO_SOURCE_DIR "/tools/service/accounts-helper")};
}

QStringList environmentFor(const ServiceAddresses &service, const Launch &launch)
{
    // A client is most often ended by a signal, which the leak checker does not see. One that ends by itself would
    // be checked, for a second or more, and told of a few bytes in Mesa's driver, which is unloaded by then.
    QStringList environment{u"VORLANO_SERVICE_FOLDER="_s + service.folder, u"VORLANO_ACCOUNT="_s + launch.account,
                            u"LSAN_OPTIONS=detect_leaks=0"_s};
    if (launch.drawsOnOneCore)
        environment << u"LP_NUM_THREADS=0"_s;
    return environment;
}

} // namespace

Client::Client(const Screen &screen, const ServiceAddresses &service, const Launch &launch)
    : ProbedWindow(screen, QStringLiteral(VORLANO_BIN_DIR "/") + launch.edition, argumentsFor(service),
                   environmentFor(service, launch))
{
    if (launch.fillsScreen && program().isRunning())
        screen.fillWithWindowOf(program());
}

Client::~Client()
{
    if (testing::Test::HasFailure()) {
        const QString test = testing::UnitTest::GetInstance()->current_test_info()->name();
        screenshot(u"failed-%1-%2"_s.arg(test.section(u'/', 0, 0)).arg(program().pid()));
    }
    const bool hasCrashed = !program().isRunning() && program().finish() != 0;
    program().stop();
    const QString errors = program().errors();
    const bool hasWarned = errors.contains(u".qml") || errors.contains(u"Sanitizer") || errors.contains(u"QObject::");
    EXPECT_FALSE(hasCrashed || hasWarned) << errors.toStdString();
}
