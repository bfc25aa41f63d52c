#pragma once

class QXConfig;

/// Keeps the chosen stream quality between runs. A store that fails only means that the choice is not kept.
namespace StreamQuality {

enum Stored { Low = 0, Hight = 1 };

void store(const QXConfig &config);
/// Only a VIP gets the high quality back.
void restore(QXConfig &config, bool isVIP);

} // namespace StreamQuality
