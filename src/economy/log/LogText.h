#pragma once

#include <QStringTokenizer>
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

/// Calls `visit(word, separator)` for each word of the text in order. Words end at blanks and at the tabs that join
/// a line's fields; the separator is the character that ended the word, a blank for the last one.
template <typename Visitor>
void forEachWord(QStringView text, Visitor &&visit)
{
    for (const QStringView blankSeparated : text.tokenize(u' ')) {
        qsizetype start = 0;
        for (qsizetype tab = blankSeparated.indexOf(u'\t'); tab >= 0; tab = blankSeparated.indexOf(u'\t', start)) {
            visit(blankSeparated.sliced(start, tab - start), QChar(u'\t'));
            start = tab + 1;
        }
        visit(blankSeparated.sliced(start), QChar(u' '));
    }
}

/// The finite decimal number that the field spells, with any blanks around it.
std::optional<double> number(QStringView field);

/// A time stamp as "05.03 09:07", or as it is written when it lies beyond the calendar. None for any other field.
std::optional<QString> date(QStringView field);

} // namespace LogText
