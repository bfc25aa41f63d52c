/*
 * Picks the word form that fits a count, and shortens or filters texts. The "full" functions put
 * the count before the form that the plain ones choose. `applyPattern` puts each character to
 * `allows`, which handles a leading "^" and leaves the walk through the pattern to `lists`.
 */
#include "utils/WordUtils.h"

#include "utils/Str.h"

#include <cstdlib>

namespace {

// Eats the set from the left, three units for a range and one for a single character: "0-9ё" is
// tried as 0 to 9, then as ё. A hyphen with nothing after it, as in "a-", stands for itself.
bool lists(QStringView set, QChar character)
{
    while (!set.isEmpty()) {
        const bool isRange = set.size() >= 3 && set[1] == u'-';
        if (set[0] <= character && character <= set[isRange ? 2 : 0])
            return true;
        set = set.sliced(isRange ? 3 : 1);
    }
    return false;
}

} // namespace

QString WordUtils::getCorrectWord(int count, const Forms &forms)
{
    const auto &[one, few, many] = forms;
    const int lastTwoDigits = count % 100;
    // Without this, 11 would get the form of 1 and 12 that of 2. 5 falls through and still ends at
    // `many`, while 21 goes on to its last digit and gets `one`.
    if (lastTwoDigits > 5 && lastTwoDigits < 20)
        return many;

    const int lastDigit = std::abs(lastTwoDigits % 10);
    if (lastDigit == 1)
        return one;
    return lastDigit >= 2 && lastDigit <= 4 ? few : many;
}

QString WordUtils::getCorrectWord_EN(int count, const QString &singular, const QString &plural)
{
    return count == 1 ? singular : plural;
}

QString WordUtils::getFullCorrectWord(int count, const Forms &forms)
{
    return QString::number(count) + u' ' + getCorrectWord(count, forms);
}

QString WordUtils::getFullCorrectWord_EN(int count, const QString &singular, const QString &plural)
{
    return QString::number(count) + u' ' + getCorrectWord_EN(count, singular, plural);
}

WordUtils::Forms WordUtils::minuteForms()
{
    return {Str::getBase("one_minute"_key), Str::getBase("more_minutes"_key), Str::getBase("many_minutes"_key)};
}

QString WordUtils::leftWhole(const QString &text, qsizetype count)
{
    // A negative count becomes 0 here, because `left` would return the whole text for it.
    QString start = text.left(std::max<qsizetype>(count, 0));
    if (start.size() < text.size() && !start.isEmpty() && start.back().isHighSurrogate())
        start.chop(1);
    return start;
}

bool WordUtils::allows(QStringView pattern, QChar character)
{
    // A lone "^" therefore allows everything, and an empty pattern nothing.
    return pattern.startsWith(u'^') ? !lists(pattern.sliced(1), character) : lists(pattern, character);
}

QString WordUtils::applyPattern(QString text, QStringView pattern)
{
    if (!text.isEmpty())
        text.removeIf([pattern](QChar character) { return !allows(pattern, character); });
    return text;
}
