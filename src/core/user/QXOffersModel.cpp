#include "core/user/QXOffersModel.h"

#include "rtmp/Value.h"

QXOffersModel QXOffersModel::createFromFMS(const Value &record)
{
    return {
        .id = record["ID"].toText(),
        .name = record["Name"].toText(),
        .description = record["Description"].toText(),
        .vcReceive = record["VCReceive"].toText(),
        .vcPayout = record["VCPayout"].toReal(),
        .avgTime = record["AvgTime"].toText(),
        .url = record["URL"].toText(),
        .type = record["Type"].toBool(),
        .banner = record["Banner"].toText(),
        .logo = record["Logo"].toText(),
    };
}
