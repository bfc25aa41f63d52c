#pragma once

#include <QString>

/// Whole UTF-8 text files, read and written or else reported by a Failure.
namespace Files {

QString read(const QString &path);
void write(const QString &path, const QString &text);

} // namespace Files
