/*
 * Reads the small parts of a log line: user references, numbers and time stamps.
 */
#include "economy/log/LogText.h"

#include "utils/TimeUtils.h"

#include <cmath>

std::optional<LogText::Reference> LogText::reference(QStringView word)
{
    constexpr QStringView prefix = u"u.";
    if (!word.startsWith(prefix))
        return std::nullopt;
    // A word that is too short still counts as a reference: "u.5" has the id "5" and an empty
    // tail.
    return Reference{word.mid(prefix.size(), idLength), word.mid(prefix.size() + idLength)};
}

std::optional<double> LogText::number(QStringView field)
{
    bool isNumber = false;
    const double value = field.toDouble(&isNumber);
    return isNumber && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::optional<QString> LogText::date(QStringView field)
{
    const std::optional<double> stamp = number(field);
    if (!stamp)
        return std::nullopt;
    const QString text = TimeUtils::getDateShort(*stamp);
    return text.isEmpty() ? field.toString() : text;
}
