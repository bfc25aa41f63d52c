/*
 * Pins down how typed emoticons become smile tokens: which forms are known, which rule wins where
 * two overlap, and what must stay as it is.
 */
#include "chat/smiles/ChatReplacer.h"

#include "support/Testing.h"

TEST(ChatReplacer, KnowsEveryWayOfTypingAnEmoticon)
{
    // The forms of a token are split at spaces. Some tokens occur twice because Cyrillic letters
    // look like the Latin ones but are different characters.
    const std::pair<QString, QString> formsByToken[] = {
        {"*rofl*", "XD :-D :D =D :^D"},
        {"*shok*", "0_0 0_o o_0 O_o O_O o_O =-O :-o"},
        {"*shok*", "0_о о_0 О_о О_О о_О"}, // in Cyrillic letters
        {"*smile*", ":-) :^) :) =) =-)"},
        {"*sad*", "=( :-( :("},
        {"*wink*", ";-) ;)"},
        {"*cray*", ":''("},
        {"*diablo*", ">:o >:O"},
        {"*blum1*", ":-P :P :-p :p"},
        {"*secret*", ":-X :-x"},
        {"*secret*", ":-Х :-х"}, // in Cyrillic letters
        {"*kiss*", ":-{} :{}"},
        {"*give_rose*", "@="},
    };
    const ChatReplacer replacer;
    for (const auto &[token, forms] : formsByToken) {
        for (const QString &form : forms.split(u' '))
            EXPECT_EQ(replacer.replace(form), token) << qPrintable(form);
    }
}

TEST(ChatReplacer, ReplacesEveryOccurrenceAndLetsTheEarlierRuleWin)
{
    const ChatReplacer replacer;
    EXPECT_EQ(replacer.replace(u"hi :):) bye ;)"_s), u"hi *smile**smile* bye *wink*"_s);
    // Both ":-X" and "XD" would fit; the rule for "XD" comes earlier and leaves ":-". In the same
    // way "=)" beats "@=" below.
    EXPECT_EQ(replacer.replace(u":-XD"_s), u":-*rofl*"_s);
    EXPECT_EQ(replacer.replace(u"@=)"_s), u"@*smile*"_s);
    // Matches do not overlap: the first "O_O" is used up, and "_O" alone is no emoticon.
    EXPECT_EQ(replacer.replace(u"O_O_O"_s), u"*shok*_O"_s);
}

TEST(ChatReplacer, LeavesOtherTextAlone)
{
    // Near misses: "o_o", "xd" and ":d" differ from known forms only in case.
    const QString text = u"o_o xd :d *bomb* http://example.org (1: 2) 😀"_s;
    EXPECT_EQ(ChatReplacer().replace(text), text);
}
