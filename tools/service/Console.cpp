/*
 * Runs one line of text against the live service and reports success or failure with a message.
 * `Console::run` tries the program's own commands first, then takes a line of two or more words as
 * a callback for `announce`, so only a single word gets as far as `help` and the table of built-in
 * commands. `announce` parses the arguments, lets `expand` put live values in place of the
 * placeholders, and calls the clients that match.
 */
#include "service/Console.h"

#include "service/Registrations.h"
#include "service/Service.h"
#include "service/video/MediaServer.h"

using namespace Qt::StringLiterals;

namespace service {

namespace {

using Outcome = Console::Outcome;

struct ServiceCommand {
    const char *name;
    const char *purpose;
    Outcome (*run)(Service &service);
};

Outcome done(const QString &text = u"ok"_s)
{
    return {true, text};
}

Outcome failed(const QString &text)
{
    return {false, text};
}

Outcome status(Service &service)
{
    // One `arg` call fills all the places in a single pass, so a "%1" inside the folder's name is
    // not taken for a place.
    return done(u"ready chat=%1 site=%2 media=%3 folder=%4"_s.arg(service.chatAddress(), service.siteUrl(),
                                                                  service.media() ? service.media()->url() : u"none"_s,
                                                                  service.folder()));
}

Outcome who(Service &service)
{
    QStringList lines;
    for (const Client &client : service.world().rooms().clients()) {
        if (client.session) {
            lines.append(u"%1 rooms=%2 link=%3"_s.arg(client.account->isGuest() ? u"guest"_s : client.account->name,
                                                      client.roomIds.join(u','),
                                                      client.session->isTunnelled() ? u"tunnel"_s : u"direct"_s));
        }
    }
    return done(lines.isEmpty() ? u"nobody"_s : lines.join(u'\n'));
}

Outcome secretKeys(Service &service)
{
    QStringList lines;
    const auto &pending = service.world().state<Registrations>().pending;
    for (auto request = pending.cbegin(); request != pending.cend(); ++request)
        lines.append(request.key() + u' ' + request->secretKey);
    return done(lines.isEmpty() ? u"none"_s : lines.join(u'\n'));
}

Outcome stopChat(Service &service)
{
    service.chat().stop();
    return done();
}

Outcome startChat(Service &service)
{
    // `start` also succeeds when the server is already running, so repeating the command gives
    // "ok".
    return service.chat().start() ? done() : failed(u"port %1 is in use"_s.arg(service.chat().port()));
}

// The flag is a template argument because the table holds plain function pointers: each setting
// becomes a function of its own.
template <bool tunnelOnly>
Outcome setTunnelOnly(Service &service)
{
    // The flag is read when a client is admitted, so those already connected stay.
    service.chat().setTunnelOnly(tunnelOnly);
    return done();
}

Outcome stopVideo(Service &service)
{
    // With no media server there is nothing to stop, and that counts as success; `startVideo`
    // fails in that case.
    if (service.media())
        service.media()->stop();
    return done();
}

Outcome startVideo(Service &service)
{
    const QString error = service.media() ? service.media()->start() : u"the service runs without video"_s;
    // Success is a null string. An empty one that is not null would count as a failure.
    return error.isNull() ? done() : failed(error);
}

constexpr ServiceCommand commands[] = {
    {"status", "the service's addresses", status},
    {"who", "the connected clients", who},
    {"secret-keys", "the keys that registrations wait for", secretKeys},
    {"stop-chat", "drop every client and close the chat server's port", stopChat},
    {"start-chat", "open that port again", startChat},
    {"tunnel-only", "hang up on new clients that do not use the tunnel", setTunnelOnly<true>},
    {"any-link", "let them in again", setTunnelOnly<false>},
    {"stop-video", "stop the media server", stopVideo},
    {"start-video", "start it again on the same port", startVideo},
};

// Builds a new value and leaves the given one alone. In {"#anna": ["@anna", 5]} the key becomes
// anna's id, the first item her record, and 5 stays 5.
Value expand(World &world, const Value &value)
{
    if (value.isList() || value.isRecord()) {
        Value expanded = value.isList() ? Value::list() : Value::record();
        for (const Value::Entry &entry : value.entries()) {
            if (value.isList())
                expanded.append(expand(world, entry.value));
            else
                expanded.set(expand(world, entry.key).toText(), expand(world, entry.value));
        }
        return expanded;
    }

    const QString text = value.toText();
    if (text == u"$now")
        return stamp(world.nextLineTime());
    // The first character is dropped before it is checked, so "xanna" finds anna too; the tests
    // below then leave it as it was. A placeholder with an unknown name also stays unchanged.
    const Account *account = world.accounts().find(&Account::name, text.mid(1));
    if (account && text.startsWith(u'@'))
        return world.record(*account);
    return account && text.startsWith(u'#') ? account->id : value;
}

Outcome announce(World &world, const QString &audience, const QString &callback, QString json)
{
    if (json.isEmpty())
        json = world.seed().row(u"announcements"_s, u"callback"_s, callback)["arguments"].toText();
    // The brackets turn bare values into one list: 1, "a" is parsed as [1, "a"].
    const Value parsed = Value::parseJson('[' + json.toUtf8() + ']');
    if (!parsed.isList())
        return failed(u"the arguments are not JSON values with commas between them"_s);
    // Expanded once before the loop, so all the clients reached get the same records and times.
    const ValueList arguments = expand(world, parsed).values();

    int reached = 0;
    for (const Client &client : world.rooms().clients()) {
        const QString name = client.account->isGuest() ? u"guest"_s : client.account->name;
        // A name matches each connection of that account, and each one is counted.
        if (client.session && (audience == u"all" || audience == name)) {
            client.session->callWith(callback, {}, arguments);
            ++reached;
        }
    }
    if (reached == 0)
        return failed(u"no client is connected as \"%1\""_s.arg(audience));
    return done(u"sent %1 to %2 %3"_s.arg(callback, QString::number(reached), reached == 1 ? u"client" : u"clients"));
}

} // namespace

Outcome Console::run(const QString &line)
{
    // Words count from 0, a run of spaces separates like one, and -1 stands for the last word. Of
    // "all  ping 1, 2", words(1, 1) is "ping" and words(2, -1) is "1, 2".
    const auto words = [trimmed = line.trimmed()](int first, int last) {
        return trimmed.section(u' ', first, last, QString::SectionSkipEmpty);
    };
    // Coming first, a program command hides a built-in one of the same name, and it may take
    // arguments.
    for (const Command &command : std::as_const(m_programCommands)) {
        if (words(0, 0) == command.name)
            return command.run(words(1, -1));
    }
    // Built-in commands take no arguments, so "stop-chat now" does not stop the chat: it calls
    // "now" on clients whose account is named "stop-chat".
    if (!words(1, 1).isEmpty())
        return announce(m_service.world(), words(0, 0), words(1, 1), words(2, -1));

    if (words(0, 0) == u"help")
        return help();
    for (const ServiceCommand &command : commands) {
        if (words(0, 0) == QLatin1StringView(command.name))
            return command.run(m_service);
    }
    // An empty line has no first word and normally fails here as well.
    return failed(u"\"%1\" is no command; try \"help\""_s.arg(words(0, 0)));
}

Outcome Console::help() const
{
    constexpr auto row = "%-12s %s";
    QStringList lines{
        u"WHO CALLBACK [ARGUMENTS]  calls a callback of the clients of WHO: an account's name, \"guest\" or \"all\"."_s,
        u"  ARGUMENTS are JSON values with commas between them, in which \"@name\" stands for that account's record,"_s,
        u"  \"#name\" for its id (in a key too) and \"$now\" for the time. Left out, they are those of the sample."_s,
        {},
    };
    for (const ServiceCommand &command : commands)
        lines.append(QString::asprintf(row, command.name, command.purpose));
    for (const Command &command : m_programCommands) {
        const QString usage = (command.name + u' ' + command.argument).trimmed();
        // The "%s" of asprintf expects UTF-8, hence the conversions. A usage longer than 12
        // characters is not cut but pushes its purpose to the right.
        lines.append(QString::asprintf(row, qUtf8Printable(usage), qUtf8Printable(command.purpose)));
    }
    lines.append(QString::asprintf(row, "help", "this text"));
    lines += {QString(), u"Samples:"_s};
    for (const Value &sample : m_service.world().seed().rows(u"announcements"_s))
        lines.append(u"  %1 %2"_s.arg(sample["callback"].toText(), sample["arguments"].toText()));
    return done(lines.join(u'\n'));
}

} // namespace service
