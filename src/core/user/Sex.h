#pragma once

#include "utils/Str.h"

/// The words for a user's sex, which is true for a woman.
struct Sex {
    static QString getSexName(bool sex) { return Str::direct(sex ? "missis"_key : "mister"_key); }
    static QString getWord(bool sex, const QString &forMan, const QString &forWoman) { return sex ? forWoman : forMan; }
};
