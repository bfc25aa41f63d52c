#pragma once

#include <QByteArray>

#include <algorithm>

/// Bodies in the codings that hostile sites answer with.
namespace codings {

/// The bytes coded in zstd as many times over, each layer one frame that holds what it codes as it is. Each frame
/// declares the largest window that a decoder takes unless told otherwise, 128 MiB, which the decoder sets aside as it
/// reads the frame's head.
inline QByteArray zstdLayers(int layers, QByteArray bytes)
{
    constexpr int windowLog = 27;
    constexpr int smallestWindowLog = 10;
    constexpr qsizetype largestBlock = 128 << 10;
    for (int layer = 0; layer < layers; ++layer) {
        // Its magic number, then neither a size, a checksum nor a dictionary, and the window.
        QByteArray frame = QByteArray("\x28\xb5\x2f\xfd\x00", 5) + char((windowLog - smallestWindowLog) << 3);
        for (qsizetype offset = 0; offset == 0 || offset < bytes.size(); offset += largestBlock) {
            const QByteArray block = bytes.mid(offset, largestBlock);
            // Whether it is the last, its type (raw) and its size.
            const quint32 header = (offset + largestBlock >= bytes.size() ? 1 : 0) | quint32(block.size()) << 3;
            const char blockHeader[] = {char(header), char(header >> 8), char(header >> 16)};
            frame += QByteArray(blockHeader, sizeof blockHeader) + block;
        }
        bytes = frame;
    }
    return bytes;
}

/// The body coded in zstd as many times over, where every layer but the last comes out as a skippable frame of
/// `filling` zeros before the next layer: each of those decoders fills its window as it decodes, and the decoder after
/// it passes nothing on for the skipped frame. A few kilobytes on the wire, since the zeros are runs of a block each.
inline QByteArray zstdLayersThatFillTheirWindows(int layers, const QByteArray &body, qint64 filling = qint64{128} << 20)
{
    constexpr char windowOf128MiB = char((27 - 10) << 3);
    constexpr qint64 largestBlock = 128 << 10;
    const auto blockHeader = [](bool last, int type, qint64 size) {
        const quint32 header = (last ? 1 : 0) | quint32(type) << 1 | quint32(size) << 3;
        const char bytes[] = {char(header), char(header >> 8), char(header >> 16)};
        return QByteArray(bytes, sizeof bytes);
    };
    const auto littleEndian = [](quint32 number) {
        const char bytes[] = {char(number), char(number >> 8), char(number >> 16), char(number >> 24)};
        return QByteArray(bytes, sizeof bytes);
    };
    constexpr int raw = 0;
    constexpr int run = 1;
    QByteArray coded = zstdLayers(1, body);
    for (int layer = 1; layer < layers; ++layer) {
        QByteArray frame = QByteArray("\x28\xb5\x2f\xfd\x00", 5) + windowOf128MiB;
        const QByteArray skippable = littleEndian(0x184D2A50) + littleEndian(quint32(filling));
        frame += blockHeader(false, raw, skippable.size()) + skippable;
        for (qint64 left = filling; left > 0; left -= largestBlock)
            frame += blockHeader(false, run, std::min(left, largestBlock)) + '\0';
        for (qsizetype offset = 0; offset < coded.size(); offset += largestBlock) {
            const QByteArray block = coded.mid(offset, largestBlock);
            frame += blockHeader(offset + largestBlock >= coded.size(), raw, block.size()) + block;
        }
        coded = frame;
    }
    return coded;
}

} // namespace codings
