#include "e2e_probe/Probe.h"

#include <QGenericPlugin>

/// Lets Qt put a `Probe` into any program: QT_QPA_GENERIC_PLUGINS=probe:SOCKET. The program itself knows nothing of it.
class ProbePlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "probe.json")

public:
    QObject *create(const QString & /*key*/, const QString &socketPath) override { return new Probe(socketPath); }
};

#include "ProbePlugin.moc"
