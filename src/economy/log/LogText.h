#pragma once

#include <QStringView>

#include <optional>

/// The small pieces that lines of every log are written in.
namespace LogText {

inline constexpr qsizetype idLength = 32;

/// A word that stands for a user: "u.", the id, and whatever punctuation follows.
struct Reference {
    QStringView id;
    QStringView tail;
};

std::optional<Reference> reference(QStringView word);

/// The finite decimal number that the field spells, with any blanks around it.
std::optional<double> number(QStringView field);

/// A time stamp as "05.03 09:07", or as it is written when it lies beyond the calendar. None for any other field.
std::optional<QString> date(QStringView field);

} // namespace LogText
