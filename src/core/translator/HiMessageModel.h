#pragma once

#include <QString>

/// A greeting that the server announced.
struct HiMessageModel {
    QString nick;
    QString text;
    int id = 0;
    QString channelId;
};
