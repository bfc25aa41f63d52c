#pragma once

#include <QRgb>

/// The colours of chat lines. Each has a meaning that users know, so they do not follow the theme.
namespace ChatColors {

inline constexpr QRgb nick = 0x00CCFF;
inline constexpr QRgb ownNick = 0x770077;
inline constexpr QRgb adminNick = 0x00449F;
inline constexpr QRgb link = 0xB52F7B;

inline constexpr QRgb text = 0xFFFFFF;
inline constexpr QRgb privateText = 0x770077;
inline constexpr QRgb royalText = 0xEC1318;
inline constexpr QRgb enchantedText = 0x456000;
inline constexpr QRgb complaint = 0x000000;

inline constexpr QRgb system = 0x7E4136;
inline constexpr QRgb deed = 0xCC0066;
inline constexpr QRgb aside = 0x9A6D65;

} // namespace ChatColors
