/*
 * Joins amounts with the form of the word that suits the number, in English or Russian as
 * QX::isEN() tells.
 */
#include "core/user/QXMoney.h"

#include "core/QX.h"
#include "utils/WordUtils.h"

using namespace Qt::StringLiterals;

QString QXMoney::getMoneyStr(int coins)
{
    return QX::isEN() ? WordUtils::getCorrectWord_EN(coins, u"coin"_s, u"coins"_s)
                      : WordUtils::getCorrectWord(coins, {u"монету"_s, u"монеты"_s, u"монет"_s});
}

QString QXMoney::getMoneyStrFull(int coins)
{
    return QString::number(coins) + u' ' + getMoneyStr(coins);
}

QString QXMoney::getMoneyStrFull2(int coins)
{
    // Russian needs the nominative here, where getMoneyStr() gives the accusative. English has the
    // same form for both, so it reuses getMoneyStrFull().
    return QX::isEN() ? getMoneyStrFull(coins)
                      : WordUtils::getFullCorrectWord(coins, {u"монета"_s, u"монеты"_s, u"монет"_s});
}

QString QXMoney::getRubleMoneyStrFull(int roubles)
{
    return QX::isEN() ? QString::number(roubles) + u" RUB"_s
                      : WordUtils::getFullCorrectWord(roubles, {u"рубль"_s, u"рубля"_s, u"рублей"_s});
}

#include "moc_QXMoney.cpp"
