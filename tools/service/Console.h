#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace service {

class Service;

/// The commands by which a developer steers the running service, one to a line; above all announcements, which make it
/// send any callback to any client. The command "help" lists them.
class Console
{
public:
    struct Outcome {
        bool isDone = false;
        QString text;
    };

    /// A command of the program that runs the service, beside those of the service itself.
    struct Command {
        QString name;
        /// What it takes after its name, such as "PID"; empty for nothing.
        QString argument;
        QString purpose;
        std::function<Outcome(const QString &argument)> run;
    };

    explicit Console(Service &service, QList<Command> programCommands = {})
        : m_service(service)
        , m_programCommands(std::move(programCommands))
    {
    }

    Outcome run(const QString &line);

private:
    Outcome help() const;

    Service &m_service;
    QList<Command> m_programCommands;
};

} // namespace service
