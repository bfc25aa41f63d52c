#pragma once

#include "rtmp/Stream.h"

#include <QList>

#include <functional>
#include <memory>

/// A named stream on the server link, with those who listen for it.
struct StreamSlot {
    /// Shared, so that the same handler can be told apart when it is removed.
    using Handler = std::shared_ptr<std::function<void(StreamSlot &slot)>>;

    /// The name without dots, colons and slashes.
    QString getSimpleName() const { return QString(name).remove(u'.').remove(u':').remove(u'/'); }

    QString name;
    std::unique_ptr<rtmp::Stream> ns;
    QList<Handler> callbacks;
};
