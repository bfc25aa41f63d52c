#pragma once

#include <QImage>

namespace service {

class Channel;

/// The channel's video at a phase of its loop, from 0 to 1.
QImage paintFrame(const Channel &channel, QSize size, double phase);

/// The channel's picture for the grid.
QImage paintPoster(const Channel &channel, QSize size);

} // namespace service
