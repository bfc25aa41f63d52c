/*
 * Fills a user's fields from a server record or from another user, and derives level, icon, VIP
 * state and prices. A record passes through importCommonKeys(), which also calls
 * importOptionalKeys(); the user's own keys follow only on request. Level and icon come from the
 * application's fame table, so that has to exist before a fame is set.
 */
#include "core/user/QXUser.h"

#include "community/Tariff.h"
#include "core/QX.h"
#include "core/user/QXFameTable.h"
#include "platform/Shared.h"
#include "rtmp/Value.h"
#include "utils/Str.h"
#include "utils/TimeUtils.h"
#include "utils/WordUtils.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr qsizetype memberIdLength = 32;
constexpr qsizetype minNickLength = 3;
constexpr int pricePerStar = 120;

QString nickOf(const Value &record)
{
    const Value name = record["cameraName"];
    // The length is checked on the raw name, before shownNick() shortens or changes it.
    if (!name.toBool() || name.toText().size() < minNickLength || QXUser::isGuest(record["id"].toText()))
        return Str::direct("guest"_key);
    const QString nick = QXUser::shownNick(name.toText());
    // A nick reduced to a single space would look blank, so a title stands in for it.
    return nick == u" " ? Str::direct("whitespace"_key) : nick;
}

double realOrZero(const Value &value)
{
    // Only NaN becomes 0; an infinity passes through.
    const double number = value.toReal();
    return std::isnan(number) ? 0 : number;
}

} // namespace

QString QXUser::shownNick(const QString &nick)
{
    return WordUtils::applyPattern(WordUtils::bounded(nick, maxNickLength), WordUtils::nowhite);
}

QXUserPtr QXUser::createFromFMS(const Value &record)
{
    auto user = makeShared<QXUser>();
    user->importFromFMS(record);
    return user;
}

void QXUser::importFromFMS(const Value &record, bool withOwnKeys)
{
    importCommonKeys(record);
    if (withOwnKeys)
        importOwnKeys(record);
}

void QXUser::importCommonKeys(const Value &record)
{
    setNick(nickOf(record));
    setId(WordUtils::label(record["id"].toText()));
    setAdmin(record["admin"].toBool());
    setMoney(record["money"].toInt());
    setOnline(record["online"].toBool());
    setFame(record["fame"].toInt());
    setMyrecs(record["myrecs"].toInt());
    setRecs(record["recs"].toInt());
    setChannelId(WordUtils::label(record["channelId"].toText()));
    importOptionalKeys(record);
    setEt(realOrZero(record["et"]));
    // A ban time that is NaN or infinite leaves the previous one in place.
    if (const Value seconds = record["banTime"]; std::isfinite(seconds.toReal()))
        setBanTime(seconds.toInt());
    // A mark that reads as false clears the earlier one, unlike an absent optional key.
    setMark(record["mark"].toBool() ? Mark::createFromFMS(record["mark"]) : nullptr);
    setIsAnonim(record["isAnonim"].toBool());
    setSex(record["sex"].toBool());
    setIp(WordUtils::label(record["ip"].toText()));
}

void QXUser::importOptionalKeys(const Value &record)
{
    // These keys may be absent from a record, and then the value already held stays. Setting them
    // without the check would wipe it on a partial update.
    if (record.has("vipTime"))
        setVipTime(realOrZero(record["vipTime"]));
    if (record.has("vipDuration"))
        setVipDuration(realOrZero(record["vipDuration"]));
    if (record.has("photo"))
        setPhoto(WordUtils::label(record["photo"].toText()));
    if (record.has("phb"))
        setPhotoBlock(WordUtils::label(record["phb"].toText()));
    if (record.has("realId"))
        setRealId(WordUtils::label(record["realId"].toText()));
    if (record.has("mac"))
        setMac(WordUtils::label(record["mac"].toText()));
    if (record.has("isNoClone"))
        setIsNoClone(record["isNoClone"].toInt());
    if (record.has("isClone"))
        setIsClone(record["isClone"].toBool());
}

// Copies a subset: photo, realId, mac, ip, recs and myrecs are among the fields left alone, so in
// a clone() they keep their initial values.
void QXUser::importFromUser(const QXUser &user)
{
    setNick(user.nick());
    setId(user.id());
    setAdmin(user.admin());
    setMoney(user.money());
    setBanTime(user.banTime());
    setOnline(user.online());
    setFame(user.fame());
    setChannelId(user.channelId());
    setIsNoClone(user.isNoClone());
    setMark(user.mark());
    setIsAnonim(user.isAnonim());
    setSex(user.sex());
    setVipTime(user.vipTime());
    setVipDuration(user.vipDuration());
}

QXUserPtr QXUser::clone() const
{
    auto copy = makeShared<QXUser>();
    copy->importFromUser(*this);
    return copy;
}

bool QXUser::isGuest(const QString &userId)
{
    // Only the length counts: any id of 32 characters is a member's, and an empty one is a
    // guest's.
    return userId.size() != memberIdLength;
}

bool QXUser::isVIP() const
{
    // The end is exclusive: with vipTime 1000 and vipDuration 500 the user is a VIP at 1499 and no
    // longer at 1500.
    return TimeUtils::serverTime() - vipTime() < vipDuration();
}

int QXUser::getLevel() const
{
    return QX::app().fameTable().getLevel(m_fame);
}

void QXUser::setFame(int fame)
{
    if (fame == m_fame)
        return;
    m_fame = fame;
    // The icon follows the fame and is set before the signal, so a listener to fameChanged finds
    // both up to date.
    setIcon(QX::app().fameTable().getIconByFame(fame));
    Q_EMIT fameChanged();
}

void QXUser::setBanTime(int seconds)
{
    // Clamped before the comparison, so -5 on a stored 0 emits nothing.
    seconds = std::max(seconds, 0);
    if (std::exchange(m_banTime, seconds) != seconds)
        Q_EMIT banTimeChanged();
}

int QXUser::getUnbanPrice(int banSeconds)
{
    return Tariff::bail(banSeconds);
}

int QXUser::getStarPrice(int stars)
{
    return stars * pricePerStar;
}

QString QXUser::getStarTitle(int stars, const QString &firstId, const QString &secondId)
{
    // Equal ids give the owner title whatever the number of stars.
    if (firstId == secondId)
        return Str::direct("owner"_key);
    const std::array titles{"trainee"_key, "professional"_key, "celebrity"_key, "star"_key, "legend"_key};
    // Counts outside the list take the nearest title: 0 stars give index 0, trainee, and 7 give
    // index 4, legend.
    return Str::direct(titles[size_t(std::clamp(stars, 1, int(titles.size())) - 1)]);
}

#include "moc_QXUser.cpp"
