#pragma once

#include "service/Console.h"

#include <QLocalServer>
#include <QSocketNotifier>

namespace service {

/// The two ways to a running service's console: lines on its standard input, and a socket in its folder.
class ConsoleInputs : public QObject
{
public:
    explicit ConsoleInputs(Service &service, QList<Console::Command> programCommands = {});

    /// Runs a line on the console of the service that has that folder.
    static Console::Outcome send(const QString &folder, const QString &line);

private:
    void readStandardInput();
    void acceptSender();

    Console m_console;
    QSocketNotifier m_standardInput;
    QByteArray m_typed;
    QLocalServer m_socket;
};

/// Writes the text as a line of the standard output or, after a failure, of the standard error.
void print(const Console::Outcome &outcome);

} // namespace service
