/*
 * Pushes 10,000 packets that nobody takes, then empties the queue to show that it stays within its
 * limits of packets and bytes and begins again at a keyframe.
 */
#include "media/PacketQueue.h"

#include "support/Testing.h"

using media::PacketQueue;

TEST(PacketQueue, StaysBoundedWhenTimeStandsStillAndResumesWithAKeyframe)
{
    // Tiny packets press on the count; a hundred of the larger ones already make up `maxBytes`.
    for (const qsizetype packetSize : {qsizetype(1), PacketQueue::maxBytes / 100}) {
        const QByteArray data(packetSize, 'x');
        PacketQueue queue;
        for (int i = 0; i < 10'000; ++i)
            queue.push({.encoding = {}, .data = data, .keyframe = i % 30 == 7});

        EXPECT_TRUE(queue.take().keyframe);
        // Starts at one for the keyframe taken above.
        qsizetype count = 1;
        for (; !queue.isEmpty(); queue.take())
            ++count;
        EXPECT_LE(count, qsizetype(PacketQueue::maxPackets));
        EXPECT_LE(count * packetSize, PacketQueue::maxBytes);
    }
}
