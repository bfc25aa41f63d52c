/*
 * Checks how options turn the built-in configuration into the one to run with, and what is printed
 * or refused instead. A parse yields an action, with either a configuration or a text to go with
 * it.
 */
#include "core/CommandLine.h"
#include "platform/LocaleIDs.h"
#include "support/Testing.h"

namespace {

CommandLine parse(const QStringList &options)
{
    // One site address lacks its final slash, so that the test can see it added.
    const PreloaderConfig defaults{.langDefaultCode = LocaleIDs::RU,
                                   .chatServer = u"built.in"_s,
                                   .dorveskSiteUrl = u"http://built.in"_s,
                                   .channelSiteUrl = u"http://built.in/"_s,
                                   .logCollectorUrl = u"http://built.in/"_s};
    return CommandLine::parse(QStringList{u"vorlano"_s} + options, defaults);
}

TEST(CommandLineTest, OptionsReplaceTheValuesOfTheBuild)
{
    // Mixes the two spellings, "--name value" and "--name=value". The bracketed host shows that
    // the colons of an IPv6 address are not taken for the port's.
    const CommandLine line =
        parse({"--chat-server", "[::1]:1936", "--channel-site=https://tv.test/base", "--log-collector",
               "http://logs.test:81/", "--accounts-helper", "/opt/my helper", "--mode", "vk"});

    ASSERT_EQ(line.action, CommandLine::Action::Run);
    EXPECT_EQ(line.config.chatAddress(), "[::1]:1936/vq/s2_android");
    EXPECT_EQ(line.config.dorveskSiteUrl, "http://built.in/");
    // A slash is added to an address with a path as well.
    EXPECT_EQ(line.config.channelSiteUrl, "https://tv.test/base/");
    EXPECT_EQ(line.config.logCollectorUrl, "http://logs.test:81/");
    EXPECT_EQ(line.config.accountsHelper, "/opt/my helper");
    EXPECT_EQ(line.config.mode, "vk");
}

TEST(CommandLineTest, HelpAndVersionArePrinted)
{
    for (const auto &[option, expected] : {std::pair{"--help", "--chat-server"}, {"--version", "Vorlano "}}) {
        const CommandLine line = parse({option});
        EXPECT_EQ(line.action, CommandLine::Action::Print);
        EXPECT_TRUE(line.text.contains(expected)) << option;
    }
}

TEST(CommandLineTest, ABadOptionGetsOneLineThatNamesIt)
{
    // The ports fail for being no number, above 65535, or 0. The site addresses fail for a missing
    // scheme, a scheme other than http or https, and a query.
    const QList<QStringList> mistakes{
        {"--colour"},
        {"--mode"},
        {"stray"},
        {"--chat-server", ""},
        {"--chat-server", "host:port"},
        {"--chat-server", "host:70000"},
        {"--chat-server", "host:0"},
        {"--chat-server", "rtmp://host"},
        {"--chat-server", "host/app"},
        {"--chat-server", "two\nlines"},
        {"--account-site", "account.test"},
        {"--channel-site", "file:///etc/"},
        {"--log-collector", "http://logs.test/?a=1"},
    };
    for (const QStringList &mistake : mistakes) {
        SCOPED_TRACE(mistake.join(u' ').toStdString());
        const CommandLine line = parse(mistake);
        EXPECT_EQ(line.action, CommandLine::Action::Fail);
        // Cutting two characters removes the dashes. For "stray" it leaves "ray", which the
        // message contains too.
        EXPECT_TRUE(line.text.contains(mistake.first().sliced(2)));
        // This matters most for the value with a line break, which must not split the message.
        EXPECT_FALSE(line.text.contains(u'\n'));
    }
}

} // namespace
