#pragma once

#include "platform/TextKey.h"

class Bundles;

/// The two ways to read the bundle "base" in the user's language.
namespace Str {

/// The key itself when the text is missing or empty.
QString getBase(const TextKey &key);
QString getBase(const TextKey &key, const Bundles &bundles);
/// An empty text when the text is missing.
QString direct(const TextKey &key);

} // namespace Str
