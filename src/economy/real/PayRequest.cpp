/*
 * Fills a payout request from a server record, either a new one or one that exists already.
 */
#include "economy/real/PayRequest.h"

#include "economy/Rates.h"
#include "platform/Shared.h"
#include "rtmp/Value.h"
#include "utils/TimeUtils.h"
#include "utils/WordUtils.h"

std::shared_ptr<PayRequest> PayRequest::createFromFMS(const Value &record)
{
    auto request = makeShared<PayRequest>();
    request->importFromFMS(record);
    return request;
}

void PayRequest::importFromFMS(const Value &record)
{
    if (record.has("user"))
        setUser(QXUser::createFromFMS(record["user"]));
    setReals(record["reals"].toInt());
    // This reads reals(), so it must follow setReals(). The cast keeps the fraction, and adding a
    // half before rounding down gives the nearest rouble: a quotient of 2.4 becomes 2, and 2.5
    // becomes 3.
    setSum(static_cast<int>(std::floor(double(reals()) / Rates::realsPerRouble + 0.5)));
    setTime(record["time"].toReal());
    setIp(WordUtils::label(record["ip"].toText()));
    setAccountYA(WordUtils::label(record["accountYA"].toText()));
    setFirstName(WordUtils::label(record["firstName"].toText()));
    setMiddleName(WordUtils::label(record["middleName"].toText()));
    setLastName(WordUtils::label(record["lastName"].toText()));
}

QString PayRequest::timeText() const
{
    return TimeUtils::getDateStr(time());
}

#include "moc_PayRequest.cpp"
