#pragma once

#include <QByteArray>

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

} // namespace codings
