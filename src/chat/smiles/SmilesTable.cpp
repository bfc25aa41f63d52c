/*
 * Fills the hash that leads from an emoticon's code to its picture name. The codes are stored
 * without their stars, and each name is the code behind a fixed prefix, so "wink" leads to
 * "smile_wink".
 */
#include "chat/smiles/SmilesTable.h"

using namespace Qt::StringLiterals;

namespace {

// Holds the code of every token that ChatReplacer writes, such as "rofl" for "*rofl*"; without its
// entry here a token would have no picture name.
constexpr QStringView codes[] = {
    u"acute",        u"aggressive",  u"air_kiss",      u"bad",           u"blum1",
    u"blush",        u"bomb",        u"bye2",          u"clapping",      u"congratulate",
    u"cray",         u"dance",       u"diablo",        u"drinks",        u"flag_of_truce",
    u"fool",         u"girl_angel",  u"girl_cray",     u"girl_feminist", u"girl_haha",
    u"girl_in_love", u"give_heart",  u"give_rose",     u"good",          u"help",
    u"hi",           u"hmm",         u"i_am_so_happy", u"kiss",          u"kiss3",
    u"mad",          u"man_in_love", u"mocking",       u"morning1",      u"music",
    u"nea",          u"negative",    u"new_russian",   u"nyam2",         u"ok",
    u"pardon",       u"playboy",     u"pleasantry",    u"praising",      u"rofl",
    u"sad",          u"scare",       u"secret",        u"shok",          u"smile",
    u"sorry",        u"timeout",     u"unknown",       u"wink",          u"yahoo",
    u"yes",
};

} // namespace

SmilesTable::SmilesTable()
{
    for (const QStringView code : codes)
        m_hash.insert(code.toString(), u"smile_%1"_s.arg(code));
}
