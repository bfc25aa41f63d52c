#pragma once

#include <QString>

/// The action of a channel link: asks the server who broadcasts on the channel, and starts watching.
struct CameraAnchor {
    QString channelId;

    void operator()() const;
};
