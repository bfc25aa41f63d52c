/*
 * Copies a server record into a plain struct; the description has a paragraph's length limit, the
 * other texts pass through label().
 */
#include "core/user/QXOffersModel.h"

#include "rtmp/Value.h"
#include "utils/WordUtils.h"

QXOffersModel QXOffersModel::createFromFMS(const Value &record)
{
    // Designated initialisers must follow the order of declaration, so a field moved in the header
    // has to move here too.
    return {
        .id = WordUtils::label(record["ID"].toText()),
        .name = WordUtils::label(record["Name"].toText()),
        .description = WordUtils::bounded(record["Description"].toText(), WordUtils::maxParagraphLength),
        .vcReceive = WordUtils::label(record["VCReceive"].toText()),
        .vcPayout = record["VCPayout"].toReal(),
        .avgTime = WordUtils::label(record["AvgTime"].toText()),
        .url = WordUtils::label(record["URL"].toText()),
        .type = record["Type"].toBool(),
        .banner = WordUtils::label(record["Banner"].toText()),
        .logo = WordUtils::label(record["Logo"].toText()),
    };
}
