/*
 * Picks the word for an amount from three translated forms: one, more and many.
 */
#include "economy/real/RealUtils.h"

#include "utils/Str.h"
#include "utils/WordUtils.h"

QString RealUtils::getRealStr(int reals)
{
    return WordUtils::getFullCorrectWord(
        reals, {Str::getBase("one_reals"_key), Str::getBase("more_reals"_key), Str::getBase("many_reals"_key)});
}

#include "moc_RealUtils.cpp"
