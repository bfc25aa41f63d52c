#pragma once

#include "rtmp/MediaMessage.h"

#include <QSize>
#include <QString>

#include <vector>

/// A few seconds of television made by ffmpeg, as the messages that a media server would send. Picture and sound both
/// tell the time: each of the 25 pictures a second shows its own number, and a tone sounds during the odd seconds.
struct TestClip {
    /// ffmpeg's options for the two encoders; an empty one leaves that medium out.
    QString video = QStringLiteral("libx264 -preset veryfast -qp 10 -g 25 -bf 2 -b_strategy 0 -sc_threshold 0");
    QString audio = QStringLiteral("aac -ar 44100");
    QSize size{64, 48};
    int seconds = 4;

    std::vector<rtmp::MediaMessage> encode() const;

    /// Reads a picture's number, modulo 256, from the brightness of its left and its right half.
    static int number(int leftLuma, int rightLuma);
};
