#pragma once

#include "platform/TextKey.h"

#include <vector>

/// Puts the actions of one log into the user's language. A line names its action by a tag such as "{37}" or, if it is
/// an old one, by an English phrase.
class ActionTable
{
public:
    enum Ending { NoBlank, Blank };

    struct Action {
        Action(int number, const char *oldPhrase, const TextKey &key, Ending ending = NoBlank);
        /// An action that has only ever had a tag, and is worded alike in all languages.
        Action(int number, QString builtInText);

        int code;
        QString tag;
        QString phrase;
        QString text;
    };

    ActionTable() = default;
    ActionTable(std::initializer_list<Action> actions);

    const std::vector<Action> &actions() const { return m_actions; }

    /// Words one action at most: the first tag that the table knows or, without one, the longest phrase.
    QString decodeActions(QString text) const;

private:
    bool replaceTag(QString &text) const;
    void replacePhrase(QString &text) const;

    /// The longest phrase first, since "ban" lies inside "unban", and that inside "unban photo".
    std::vector<Action> m_actions;
};
