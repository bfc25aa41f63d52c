/*
 * Words the remaining time of a VIP status and a user's last visit, from the times in the user's
 * record.
 */
#include "profile/info/UserTexts.h"

#include "utils/Str.h"
#include "utils/TimeUtils.h"

#include <cmath>

QString UserTexts::vipTimeLeft(double vipTime, double vipDuration, double now)
{
    // Rounding up keeps a started second: 2800 ms left give 3 seconds, and 1 ms still gives 1. The
    // text is empty only from zero down.
    const double seconds = std::ceil((vipTime + vipDuration - now) / 1000);
    return seconds > 0 ? TimeUtils::getTimeStr(seconds) : QString();
}

QString UserTexts::presence(bool online, double lastVisit)
{
    if (online)
        return Str::getBase("profile_online"_key);
    // A missing time, or one that gives no date, falls back to the plain offline text.
    const QString date = lastVisit > 0 ? TimeUtils::getDateStr(lastVisit) : QString();
    return date.isEmpty() ? Str::getBase("profile_offline"_key) : Str::getBase("profile_last_visit"_key).arg(date);
}

#include "moc_UserTexts.cpp"
