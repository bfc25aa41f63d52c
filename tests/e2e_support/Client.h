#pragma once

#include "e2e_support/LocalService.h"
#include "e2e_support/ProbedWindow.h"

/// How a `Client` is started.
struct Launch {
    /// A seeded account on the device; none makes a guest.
    QString account = {};
    /// "vorlano" or "vorlano-ua".
    QString edition = QStringLiteral("vorlano");
    bool fillsScreen = true;
    /// Mesa's software renderer otherwise spreads each frame over a thread for each core, which takes about twice the
    /// processor time of one thread: more than clients that share the machine with other tests can spare.
    bool drawsOnOneCore = false;
};

/// The real client, connected to a service. A crash, a sanitizer's report or a QML warning during
/// its run fails the test.
class Client : public ProbedWindow
{
public:
    Client(const Screen &screen, const ServiceAddresses &service, const Launch &launch = {});
    ~Client();
};
