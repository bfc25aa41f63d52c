#pragma once

#include <QString>

/// Outside text may carry its own direction marks. Shown among other text, an override or embedding that it leaves
/// open would reorder everything after it ("evil" beside a nick reading "live"). Isolated, it reorders only itself.
namespace BidiIsolation {

inline constexpr QChar opening(0x2068);
inline constexpr QChar closing(0x2069);

/// The text with its own direction marks balanced: closings that close nothing are dropped, and what it leaves open
/// is closed at its end. For display only; what is stored and sent stays as it came.
QString balanced(QStringView text);

/// The balanced text between `opening`, a first-strong isolate, and `closing`.
QString isolated(QStringView text);

} // namespace BidiIsolation
