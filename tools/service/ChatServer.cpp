/*
 * Puts an RTMP server in front of the world. `start` listens and passes each requested session to
 * `admit`, which checks the client, gives it a seat in the rooms and routes its calls to `answer`.
 * That finds the call in a table filled by the constructor and checks the caller's rank before
 * running it. The seats belong to the world and outlive the server, so `stop` has to clear them
 * itself.
 */
#include "service/ChatServer.h"

#include "rtmpserver/Server.h"
#include "service/Greeting.h"
#include "service/Secret.h"

using namespace Qt::StringLiterals;

namespace service {

namespace {

/// The places of the connect arguments that the service reads.
enum ConnectArgument { DeviceId = 1, Email = 4, LoginKey = 5, SessionId = 6 };

std::optional<Edition> editionOf(const QString &application)
{
    if (application == u"vq/s2_android" || application == u"vq/s1")
        return Edition::Russian;
    if (application == u"vq/s3_android_ua")
        return Edition::Ukrainian;
    return std::nullopt;
}

/// The account that a reconnecting client was signed in to, if its arguments prove it.
Account *returningAccount(Accounts &accounts, const Value &arguments)
{
    const auto text = [&](int place) { return arguments[place].toText(); };
    // A session id is proof by itself, while a login key counts only together with its e-mail
    // address. `find` ignores empty texts, so a client that sends neither matches no account.
    if (Account *account = accounts.find(&Account::sessionId, text(SessionId)))
        return account;
    Account *account = accounts.find(&Account::loginKey, text(LoginKey));
    return account && account->email == text(Email) ? account : nullptr;
}

} // namespace

ChatServer::ChatServer(World &world, quint16 port)
    : m_world(world)
    , m_port(port)
{
    for (const Answer &answer : allAnswers()) {
        const QString name = QString::fromLatin1(answer.name);
        if (m_answers.contains(name))
            qFatal("Two topics answer \"%s\"", answer.name);
        m_answers.insert(name, answer);
    }
}

ChatServer::~ChatServer()
{
    stop();
}

bool ChatServer::start()
{
    if (m_server)
        return true;
    auto server = std::make_unique<rtmp::Server>(m_world.clock());
    // On failure `m_server` stays empty, so `start` can be tried again.
    if (!server->listen(m_port))
        return false;
    // Replaces a port of 0 by the one that was taken, so the next start listens there again.
    m_port = server->port();
    m_server = std::move(server);
    QObject::connect(m_server.get(), &rtmp::Server::sessionRequested, m_server.get(),
                     [this](rtmp::Session *session) { admit(session); });
    return true;
}

void ChatServer::stop()
{
    QList<Client *> connected;
    for (Client &client : m_world.rooms().clients()) {
        if (client.session) {
            // The server is the context of the `closed` connection. Cutting it keeps a closing
            // session from removing its client while the server is torn down; the loop below does
            // that instead.
            client.session->disconnect(m_server.get());
            connected.append(&client);
        }
    }
    m_server.reset();
    for (Client *client : std::as_const(connected))
        m_world.rooms().remove(*client);
}

void ChatServer::admit(rtmp::Session *session)
{
    if (m_isTunnelOnly && !session->isTunnelled())
        return session->close();
    const std::optional<Edition> edition = editionOf(session->application());
    if (!edition)
        return session->reject();
    Account *account = returningAccount(m_world.accounts(), session->arguments());
    if (account && account->isLockedOut)
        return session->reject(Value::record({{"application", "ban"}}));

    // Nothing below turns the client away, so a refused one never takes a seat.
    Client &client = m_world.rooms().add();
    const QString deviceId = session->arguments()[int{DeviceId}].toText();
    client.session = session;
    client.edition = *edition;
    client.deviceId = deviceId.isEmpty() ? makeSecret() : deviceId;

    // Set before `accept`, so that calls find their handler. Both lambdas refer to the client,
    // which must therefore keep its address until it is removed.
    session->setCallHandler(
        [this, &client](const QString &name, const Value &arguments) { return answer(client, name, arguments); });
    QObject::connect(session, &rtmp::Session::closed, m_server.get(),
                     [this, &client] { m_world.rooms().remove(client); });
    session->accept();

    greet(m_world, client);
    if (account)
        m_world.signIn(client, *account);
    else
        m_world.rooms().seat(client, client.guest);
}

std::optional<Value> ChatServer::answer(Client &client, const QString &name, const Value &arguments)
{
    ++m_callCount;
    const auto found = m_answers.constFind(name);
    if (found == m_answers.constEnd()) {
        qInfo() << "no answer to the call" << name;
        return std::nullopt;
    }

    const Gate &gate = found->gate;
    Account &me = *client.account;
    // With a gate at Sheriff, a moderator gets `refusal`, and a guest gets `guestRefusal` if the
    // gate has one.
    if (me.rank < gate.rank)
        return me.isGuest() && !gate.guestRefusal.isUndefined() ? gate.guestRefusal : gate.refusal;

    Call call{m_world, client, me, arguments};
    return found->reply(call);
}

} // namespace service
