#pragma once

#include "platform/LocaleIDs.h"

#include <QString>

#include <ostream>

/// One of the two programs.
struct Edition {
    static Edition russian() { return {QStringLiteral("vorlano"), LocaleIDs::RU}; }
    static Edition ukrainian() { return {QStringLiteral("vorlano-ua"), LocaleIDs::UA}; }

    // NOLINTNEXTLINE(readability-identifier-naming): GoogleTest looks for this name
    friend void PrintTo(const Edition &edition, std::ostream *out) { *out << edition.locale.left(2).toStdString(); }

    QString program;
    QString locale;
};
