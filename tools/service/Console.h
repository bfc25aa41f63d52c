#pragma once

#include <QString>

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

    explicit Console(Service &service)
        : m_service(service)
    {
    }

    Outcome run(const QString &line);

private:
    Service &m_service;
};

} // namespace service
