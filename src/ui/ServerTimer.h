#pragma once

#include "utils/Timer.h"

#include <QtQml/qqmlregistration.h>

/// Timer's name in QML, where Qt Quick has a Timer of its own: `ServerTimer { id: clock; onStage: view.visible }`.
struct ServerTimer {
    Q_GADGET
    QML_FOREIGN(Timer)
    QML_NAMED_ELEMENT(ServerTimer)
};
