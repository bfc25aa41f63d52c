#pragma once

#include <QByteArray>

#include <chrono>

/// One picture in the cache of a PrevLoader.
struct PrevCache {
    /// When it was stored, on the local clock.
    std::chrono::milliseconds time;
    /// Encoded, as the server sent it.
    QByteArray image;
};
