/*
 * Cleans text rather than rejecting it. A change of `restrict` is parsed into `m_ranges` once, and
 * each validation then runs the text through `filtered` and `accepts` before cutting it to length.
 * `enforce` takes the same path for an editor's properties.
 */
#include "ui/inputs/InputFilter.h"

#include "utils/WordUtils.h"

#include <algorithm>

namespace {

bool isLineBreak(QChar character)
{
    return character == u'\n' || character == u'\r' || character == QChar::LineSeparator
           || character == QChar::ParagraphSeparator;
}

} // namespace

InputFilter::InputFilter(QObject *parent)
    : QValidator(parent)
{
    connect(this, &InputFilter::restrictChanged, this, &InputFilter::parseRestriction);
}

QValidator::State InputFilter::validate(QString &text, int &cursor) const
{
    const qsizetype split = std::clamp<qsizetype>(cursor, 0, text.size());
    // Both sides of the cursor are filtered apart, so the new cursor is simply the length of what
    // is left before it.
    QString before = filtered(QStringView(text).first(split));
    QString after = filtered(QStringView(text).sliced(split));

    // What was just entered ends at the cursor, so that is where the excess goes first.
    if (maxChars() > 0) {
        // With a limit of 5, "abcd" before the cursor and "xyz" after it, 2 characters remain for
        // the front, giving "abxyz".
        before = WordUtils::leftWhole(before, maxChars() - after.size());
        after = WordUtils::leftWhole(after, maxChars());
    }
    text = before + after;
    cursor = int(before.size());
    return Acceptable;
}

void InputFilter::enforce(QObject *editor) const
{
    const QString entered = editor->property("text").toString();
    QString text = entered;
    int cursor = editor->property("cursorPosition").toInt();
    validate(text, cursor);
    if (text == entered)
        return;
    editor->setProperty("text", text);
    // Set after the text, because the position counts in the new text.
    editor->setProperty("cursorPosition", cursor);
}

void InputFilter::parseRestriction()
{
    const QString notation = restrict();
    qsizetype position = 0;
    const auto takeCharacter = [&] {
        // A backslash at the very end has nothing to escape and stands for itself.
        if (notation[position] == u'\\' && position + 1 < notation.size())
            ++position;
        return notation[position++].unicode();
    };

    m_ranges.clear();
    // The sign is not consumed here: the loop meets it again and switches to refusing, so "^0-9"
    // accepts everything but digits.
    if (notation.startsWith(u'^'))
        m_ranges.push_back({0, 0xFFFF, true});
    for (bool accepted = true; position < notation.size();) {
        if (notation[position] == u'^') {
            accepted = !accepted;
            ++position;
            continue;
        }
        const char16_t first = takeCharacter();
        // A hyphen at the end has no upper bound to go with, so "a-" accepts "a" and the hyphen
        // itself.
        const bool isRange = position + 1 < notation.size() && notation[position] == u'-';
        position += isRange ? 1 : 0;
        m_ranges.push_back({first, isRange ? takeCharacter() : first, accepted});
    }
}

bool InputFilter::accepts(QChar character) const
{
    // Searched from the back, so the last matching range decides: "a-z^m" refuses "m".
    const auto range = std::find_if(m_ranges.rbegin(), m_ranges.rend(), [code = character.unicode()](const Range &r) {
        return r.first <= code && code <= r.last;
    });
    return range == m_ranges.rend() ? m_ranges.empty() : range->accepted;
}

QString InputFilter::filtered(QStringView text) const
{
    QString result;
    result.reserve(text.size());
    for (const QChar entered : text) {
        // Replaced before the test, so the space itself must be accepted to stay.
        const QChar character = !multiline() && isLineBreak(entered) ? u' ' : entered;
        if (accepts(character))
            result += character;
    }
    return result;
}

#include "moc_InputFilter.cpp"
