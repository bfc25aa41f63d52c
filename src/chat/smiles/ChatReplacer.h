#pragma once

#include "chat/smiles/ChatReplace.h"

#include <vector>

/// Turns the emoticons that the user typed, such as ":)", into the codes that are sent, such as "*smile*".
class ChatReplacer
{
public:
    ChatReplacer();

    /// Each rule works on the result of the one before, so the earlier rule wins where two forms overlap.
    QString replace(QString text) const;

private:
    std::vector<ChatReplace> m_list;
};
