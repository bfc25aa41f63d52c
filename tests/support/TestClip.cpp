/*
 * Has ffmpeg paint and sound a clip, cuts the FLV stream from its standard output into one message
 * per tag, and turns the brightness of a picture's two halves back into its number. The filter
 * text and number() share darkest and lumaStep, so what one paints the other can read. A failed
 * ffmpeg run is reported as a test failure with its error output, and whatever it wrote is still
 * read.
 */
#include "support/TestClip.h"

#include "support/Testing.h"

#include <QProcess>
#include <QtEndian>

namespace {

constexpr int darkest = 30;
constexpr int lumaStep = 12;

std::vector<rtmp::MediaMessage> readTags(const QByteArray &flv)
{
    // Nine bytes of FLV header and the four-byte size field that precedes the first tag.
    constexpr qsizetype fileHeaderSize = 13;
    constexpr qsizetype tagHeaderSize = 11;
    constexpr qsizetype trailerSize = 4;
    // Loads four bytes and shifts the last one out. The loop's condition guarantees a whole tag
    // header, so that fourth byte exists.
    const auto read24Bits = [&](qsizetype at) { return qFromBigEndian<quint32>(flv.constData() + at) >> 8; };

    std::vector<rtmp::MediaMessage> messages;
    for (qsizetype at = fileHeaderSize; at + tagHeaderSize <= flv.size();) {
        const qsizetype size = read24Bits(at + 1);
        messages.push_back({rtmp::MediaMessage::Type(flv[at]), read24Bits(at + 4), flv.mid(at + tagHeaderSize, size)});
        at += tagHeaderSize + size + trailerSize;
    }
    return messages;
}

} // namespace

std::vector<rtmp::MediaMessage> TestClip::encode() const
{
    QString inputs;
    QString codecs;
    if (!video.isEmpty()) {
        // The left half shows the number's low base-16 digit and the right half the next one. The
        // command is split at spaces without a shell, so the filters must contain none; ffmpeg
        // itself takes off the quotes.
        inputs += u"-f lavfi -i color=s=16x16:r=25,geq=cb=128:cr=128:lum='%1+%2*mod(if(lt(X,W/2),N,floor(N/16)),16)',"
                  "scale=%3:%4:flags=neighbor,setsar=1 "_s.arg(darkest)
                      .arg(lumaStep)
                      .arg(size.width())
                      .arg(size.height());
        codecs += u"-c:v %1 "_s.arg(video);
    }
    if (!audio.isEmpty()) {
        inputs += u"-f lavfi -i aevalsrc='0.5*sin(2*PI*440*t)*gte(mod(t,2),1)' "_s;
        codecs += u"-c:a %1 "_s.arg(audio);
    }

    QProcess ffmpeg;
    ffmpeg.start(u"ffmpeg"_s,
                 u"-v error %1 %2 -t %3 -f flv -"_s.arg(inputs, codecs).arg(seconds).split(u' ', Qt::SkipEmptyParts));
    EXPECT_TRUE(ffmpeg.waitForFinished() && ffmpeg.exitCode() == 0) << ffmpeg.readAllStandardError().toStdString();
    return readTags(ffmpeg.readAllStandardOutput());
}

int TestClip::number(int leftLuma, int rightLuma)
{
    // Picture 37 is painted with 30 + 5 * 12 = 90 on the left and 30 + 2 * 12 = 54 on the right,
    // and reads as 5 + 16 * 2. Rounding absorbs coding errors of less than half a step.
    const auto digit = [](int luma) { return qRound(double(luma - darkest) / lumaStep); };
    return digit(leftLuma) + 16 * digit(rightLuma);
}
