/*
 * Feeds command lines to a service's console from its standard input and from a local socket, and
 * holds the sending side of that socket too. Results of typed lines are printed, while a sender
 * gets its result back over its connection, which is then closed to mark the end.
 */
#include "service/program/ConsoleInputs.h"

#include "service/Service.h"

#include <QLocalSocket>

#include <cstdio>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace service {

namespace {

// A sender writes one line. The reply is one of these marks and the text, up to the end of the connection.
constexpr char doneMark = '+';
constexpr char failedMark = '-';

QString socketPath(const QString &folder)
{
    // The canonical path makes service and sender meet at one socket, even if one of them names
    // the folder through a symbolic link. It is empty for a folder that does not exist, so send
    // checks that first.
    return QDir(folder).canonicalPath() + u"/console"_s;
}

/// A service that was killed leaves its socket behind, and a new one cannot listen where it lies.
bool isLeftBehind(const QString &path)
{
    constexpr int answerTimeMs = 1000;
    if (!QFileInfo::exists(path))
        return false;
    QLocalSocket socket;
    socket.connectToServer(path);
    // The file alone proves nothing; a service that is alive accepts the connection.
    return !socket.waitForConnected(answerTimeMs);
}

} // namespace

ConsoleInputs::ConsoleInputs(Service &service, QList<Console::Command> programCommands)
    : m_console(service, std::move(programCommands))
    , m_standardInput(STDIN_FILENO, QSocketNotifier::Read)
{
    connect(&m_standardInput, &QSocketNotifier::activated, this, &ConsoleInputs::readStandardInput);
    connect(&m_socket, &QLocalServer::newConnection, this, &ConsoleInputs::acceptSender);
    const QString path = socketPath(service.folder());
    if (isLeftBehind(path))
        QLocalServer::removeServer(path);
    // Not fatal: typed commands still work without the socket.
    if (!m_socket.listen(path))
        print({false, u"the console listens to the standard input only: "_s + m_socket.errorString()});
}

Console::Outcome ConsoleInputs::send(const QString &folder, const QString &line)
{
    QLocalSocket socket;
    if (QDir(folder).exists())
        socket.connectToServer(socketPath(folder));
    if (!socket.waitForConnected())
        return {false, u"the local service is not running"_s};

    // The service runs only the first line, so line breaks inside the command become spaces.
    socket.write(line.toUtf8().replace('\n', ' ') + '\n');
    QByteArray reply;
    // The reply may come in pieces, so reading goes on until the service disconnects or nothing
    // more comes in time.
    while (socket.waitForReadyRead())
        reply += socket.readAll();
    if (reply.isEmpty())
        return {false, u"the local service did not answer"_s};
    return {reply.front() == doneMark, QString::fromUtf8(reply.sliced(1))};
}

void ConsoleInputs::readStandardInput()
{
    std::array<char, 4096> bytes{};
    const ssize_t count = read(STDIN_FILENO, bytes.data(), bytes.size());
    // At the end of input the descriptor stays readable and would wake the event loop without
    // pause. The line break added below completes a last line that had none.
    m_standardInput.setEnabled(count > 0);
    m_typed += count > 0 ? QByteArray(bytes.data(), count) : QByteArray("\n");

    QList<QByteArray> lines = m_typed.split('\n');
    // The piece after the last line break is unfinished and waits for more: "sta" and then
    // "tus\nqu" runs "status" and keeps "qu".
    m_typed = lines.takeLast();
    for (const QByteArray &line : std::as_const(lines)) {
        if (!line.trimmed().isEmpty())
            print(m_console.run(QString::fromUtf8(line)));
    }
}

void ConsoleInputs::acceptSender()
{
    QLocalSocket *sender = m_socket.nextPendingConnection();
    connect(sender, &QLocalSocket::disconnected, sender, &QObject::deleteLater);
    connect(sender, &QLocalSocket::readyRead, this, [this, sender] {
        // A line that is still incomplete stays in the socket's buffer until more arrives.
        if (!sender->canReadLine())
            return;
        const Console::Outcome outcome = m_console.run(QString::fromUtf8(sender->readLine()));
        sender->write((outcome.isDone ? doneMark : failedMark) + outcome.text.toUtf8());
        // Before a command that closes the service ends the event loop.
        sender->flush();
        sender->disconnectFromServer();
    });
}

void print(const Console::Outcome &outcome)
{
    std::FILE *stream = outcome.isDone ? stdout : stderr;
    std::fprintf(stream, "%s%s\n", outcome.isDone ? "" : "vorlano-service: ", qUtf8Printable(outcome.text));
    // Into a pipe the output is buffered in blocks, and a reader waiting for the line would not
    // see it yet.
    std::fflush(stream);
}

} // namespace service
