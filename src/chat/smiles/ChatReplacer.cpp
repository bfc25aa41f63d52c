#include "chat/smiles/ChatReplacer.h"

// Cyrillic letters that look like Latin ones are escaped: U+041E and U+043E are "O", U+0425 and U+0445 are "X".
ChatReplacer::ChatReplacer()
    : m_list{
        {{"XD", ":-D", ":D", "=D", ":^D"}, "*rofl*"},
        {{"0_\u043E", "0_0", "\u043E_0", "\u041E_\u043E", "\u041E_\u041E", "\u043E_\u041E", "0_o", "o_0", "O_o", "O_O",
          "o_O", "=-O", ":-o"},
         "*shok*"},
        {{":-)", ":^)", ":)", "=)", "=-)"}, "*smile*"},
        {{"=(", ":-(", ":("}, "*sad*"},
        {{";-)", ";)"}, "*wink*"},
        {{":''("}, "*cray*"},
        {{">:o", ">:O"}, "*diablo*"},
        {{":-P", ":P", ":-p", ":p"}, "*blum1*"},
        {{":-X", ":-x", ":-\u0425", ":-\u0445"}, "*secret*"},
        {{":-{}", ":{}"}, "*kiss*"},
        {{"@="}, "*give_rose*"},
    }
{
}

QString ChatReplacer::replace(QString text) const
{
    for (const ChatReplace &rule : m_list)
        text = rule.replace(std::move(text));
    return text;
}
