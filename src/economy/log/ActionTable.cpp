/*
 * Replaces the action named in a piece of log text with its wording. Tags are tried first, and
 * phrases only when no known tag is found.
 */
#include "economy/log/ActionTable.h"

#include "utils/Str.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// Number 37 gives the tag "{37}". The phrase stays empty, which replacePhrase has to allow for.
ActionTable::Action::Action(int number, QString builtInText)
    : code(number)
    , tag(u"{%1}"_s.arg(number))
    , text(std::move(builtInText))
{
}

ActionTable::Action::Action(int number, const char *oldPhrase, const TextKey &key, Ending ending)
    : Action(number, ending == Blank ? Str::getBase(key) + u' ' : Str::getBase(key))
{
    phrase = QString::fromLatin1(oldPhrase);
}

ActionTable::ActionTable(std::initializer_list<Action> actions)
    : m_actions(actions)
{
    // The sort is stable, so of two actions with the same phrase the one listed first wins.
    std::ranges::stable_sort(m_actions, std::greater(), [](const Action &action) { return action.phrase.size(); });
}

QString ActionTable::decodeActions(QString text) const
{
    if (!replaceTag(text))
        replacePhrase(text);
    return text;
}

bool ActionTable::replaceTag(QString &text) const
{
    // An unknown tag is passed over: in "{99} {47}" the search goes on to the second brace.
    for (qsizetype at = text.indexOf(u'{'); at >= 0; at = text.indexOf(u'{', at + 1)) {
        const QStringView rest = QStringView(text).sliced(at);
        for (const Action &action : m_actions) {
            // The closing brace is part of the tag, so "{4}" does not match the start of "{47}".
            if (rest.startsWith(action.tag)) {
                text.replace(at, action.tag.size(), action.text);
                return true;
            }
        }
    }
    return false;
}

void ActionTable::replacePhrase(QString &text) const
{
    // Most spans are dates and amounts, which are not worth a search for every phrase.
    if (std::ranges::none_of(std::as_const(text), [](QChar character) { return character.isLetter(); }))
        return;
    for (const Action &action : m_actions) {
        // An empty phrase is found at position 0 of any text, and without the second check its
        // wording would be put in front.
        if (const qsizetype at = text.indexOf(action.phrase); at >= 0 && !action.phrase.isEmpty()) {
            text.replace(at, action.phrase.size(), action.text);
            return;
        }
    }
}
