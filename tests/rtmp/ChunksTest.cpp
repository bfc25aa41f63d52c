/*
 * Checks how messages are cut into chunks and put together again, mostly on bytes written out in
 * hex. Reading is tried with the input split at different sizes, because a network may deliver it
 * in pieces of its own choosing. The remaining tests cover the writer's exact output, the limit on
 * unfinished data and the unpacking of aggregates.
 */
#include "rtmp/Hex.h"
#include "rtmp/chunks/ChunkReader.h"
#include "rtmp/chunks/ChunkWriter.h"
#include "support/Testing.h"

using namespace rtmp;
using Type = Message::Type;

namespace {

QList<Message> readInPieces(const QByteArray &bytes, qsizetype pieceSize)
{
    ChunkReader reader;
    QList<Message> messages;
    for (qsizetype position = 0; position < bytes.size(); position += pieceSize) {
        reader.append(bytes.mid(position, pieceSize));
        // One piece can finish several messages, so the reader is emptied before the next piece
        // goes in. The piece size must be above zero for the outer loop to advance.
        while (const std::optional<Message> message = reader.next())
            messages.append(*message);
    }
    return messages;
}

Message audio(quint32 timestamp, const QByteArray &digits, quint32 streamId = 1)
{
    return {Type::Audio, hex(digits), streamId, timestamp};
}

TEST(Chunks, EveryHeaderFormReadsAlikeHoweverItIsSplit)
{
    // Sets the chunk size to 2, so that a payload of three bytes needs a second chunk.
    const QByteArray chunksOfTwo = "02 000000 000004 01 00000000 00000002";
    // Shorter headers carry a time difference, and C4 repeats the last one: 10, then 15, 17 and
    // 19. After a full header the timestamp itself is repeated as the difference, so 10 leads to
    // 20. Sums wrap at 32 bits, so FF000000 plus 01000002 gives 2.
    const struct {
        const char *name;
        QByteArray digits;
        QList<Message> messages;
    } cases[] = {
        {"ever shorter headers",
         "04 00000A 000001 08 01000000 AA  44 000005 000002 08 BBBB  84 000002 CCCC  C4 DDDD",
         {audio(10, "AA"), audio(15, "BBBB"), audio(17, "CCCC"), audio(19, "DDDD")}},
        {"no header after a full one", "04 00000A 000001 08 01000000 AA  C4 BB", {audio(10, "AA"), audio(20, "BB")}},
        {"opening without a message stream", "44 000005 000001 08 AA", {audio(5, "AA", 0)}},
        {"empty messages", "04 000001 000000 08 01000000  C4", {audio(1, ""), audio(2, "")}},
        {"interleaved, with ids of two and three bytes",
         chunksOfTwo
             + "0005 000001 000003 08 01000000 AAAA  010001 000002 000003 08 01000000 BBBB  C10001 BB C10500 AA",
         {audio(2, "BBBBBB"), audio(1, "AAAAAA")}},
        {"extended timestamps that wrap",
         chunksOfTwo + "04 FFFFFF 000003 08 01000000 FF000000 AAAA  C4 FF000000 AA"
             + "44 FFFFFF 000001 08 01000002 BB  C4 01000002 CC  84 000001 DD  C4 EE",
         {audio(0xFF000000, "AAAAAA"), audio(2, "BB"), audio(0x1000004, "CC"), audio(0x1000005, "DD"),
          audio(0x1000006, "EE")}},
        {"abort",
         chunksOfTwo + "04 000001 000003 08 01000000 AAAA  02 000000 000004 02 00000000 0000 C2 0004"
             + "04 000002 000001 08 01000000 BB",
         {audio(2, "BB")}},
    };
    for (const auto &sample : cases) {
        const QByteArray bytes = hex(sample.digits);
        // The sizes run from single bytes to the whole input at once, so a header is also met in
        // halves.
        for (qsizetype pieceSize = 1; pieceSize <= bytes.size(); ++pieceSize)
            ASSERT_TRUE(readInPieces(bytes, pieceSize) == sample.messages) << sample.name << " by " << pieceSize;
    }
}

TEST(Chunks, WriterRepeatsAnExtendedTimestampAndFollowsItsOwnChunkSize)
{
    ChunkWriter writer;
    EXPECT_EQ(writer.write({Type::SetChunkSize, hex("00000002")}), hex("02 000000 000004 01 00000000 00000002"));
    // FFFFFF in the short field announces an extended timestamp, so that value must itself be
    // written in the long form, and again in the continuation chunk. FFFFFE below still fits the
    // short field.
    EXPECT_EQ(writer.write(audio(0xFFFFFF, "AABBCCDD")),
              hex("04 FFFFFF 000004 08 01000000 00FFFFFF AABB  C4 00FFFFFF CCDD"));
    EXPECT_EQ(writer.write(audio(0xFFFFFE, "")), hex("04 FFFFFE 000000 08 01000000"));
}

TEST(Chunks, FinishedMessagesDoNotCountTowardsTheLimit)
{
    ChunkWriter writer;
    QByteArray bytes = writer.write({Type::SetChunkSize, hex("7FFFFFFF")});
    // The huge chunk size makes each message one chunk with a full header, which is why its bytes
    // can simply be repeated.
    bytes += writer.write({Type::Video, QByteArray(Message::maxLength, 'v')}).repeated(3);
    EXPECT_EQ(readInPieces(bytes, 1 << 20).size(), 3);
}

TEST(Chunks, AggregateGivesItsMediaOnItsOwnTimestamp)
{
    // The fourth timestamp byte is the highest, so FFFFFF 00 is 0x00FFFFFF and 000009 01 is
    // 0x01000009, ten later. The first part is moved to the aggregate's 500, which puts the others
    // at 510. The part of type 16 is left out, and the 0F part loses its leading 00.
    const Message aggregate{Type::Aggregate,
                            hex("09 000002 FFFFFF00 000000 AAAA 0000000D  16 000000 FFFFFF00 000000 0000000B"
                                "08 000001 00000901 000000 BB 0000000C  0F 000002 00000901 000000 0005 0000000D"),
                            1, 500};
    const QList<MediaMessage> expected{{MediaMessage::Type::Video, 500, hex("AAAA")},
                                       {MediaMessage::Type::Audio, 510, hex("BB")},
                                       {MediaMessage::Type::Data, 510, hex("05")}};
    EXPECT_TRUE(aggregate.media() == expected);
}

} // namespace
