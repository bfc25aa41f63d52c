/*
 * Reads the same bytes through two fresh readers, whole and in pieces, and aborts if messages or
 * failure differ. Commands and media are decoded too, so a ProtocolError there counts as failure.
 */
#include "rtmp/Command.h"
#include "rtmp/chunks/ChunkReader.h"

using namespace rtmp;

namespace {

struct Outcome {
    QList<Message> messages;
    bool failed = false;

    bool operator==(const Outcome &) const = default;
};

Outcome readInPieces(const QByteArray &bytes, qsizetype pieceSize)
{
    Outcome outcome;
    ChunkReader reader;
    try {
        // Empty input makes the whole-read step zero, but then the loop never runs.
        for (qsizetype position = 0; position < bytes.size(); position += pieceSize) {
            reader.append(bytes.mid(position, pieceSize));
            while (const std::optional<Message> message = reader.next()) {
                outcome.messages.append(*message);
                if (message->type == Message::Type::Command || message->type == Message::Type::CommandAmf3)
                    Command::fromMessage(*message);
                message->media();
            }
        }
    } catch (const ProtocolError &) {
        // Messages read before the error stay and are compared too.
        outcome.failed = true;
    }
    return outcome;
}

} // namespace

/// Any bytes must give the same messages and the same verdict, whole or in pieces as long as the first byte says.
extern "C" int LLVMFuzzerTestOneInput(const quint8 *data, size_t size) // NOLINT(readability-identifier-naming)
{
    if (size == 0)
        return 0;
    const QByteArray bytes = QByteArrayView(data, static_cast<qsizetype>(size)).sliced(1).toByteArray();
    // Pieces are 1 to 256 bytes long: the sum is an int, so 255 + 1 cannot wrap to zero.
    if (readInPieces(bytes, bytes.size()) != readInPieces(bytes, data[0] + 1))
        qFatal("The outcome depends on how the bytes are split");
    return 0;
}
