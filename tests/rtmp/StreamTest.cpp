/*
 * Checks what a client stream asks of the server and what it hands on to its receiver. The fixture
 * writes each play, buffer and delete request that reaches the session into requests as a short
 * text, and the tests send statuses and media back by stream id. A stream learns its id only from
 * the server's answer, so much here turns on what happens before that answer or after a stream was
 * given up. takeRequests() is the point where both sides are brought level.
 */
#include "rtmp/ServerFixture.h"

using namespace rtmp;

namespace {

class StreamTest : public ServerFixture
{
protected:
    StreamTest()
    {
        // Set before connectOver(), and accepts only after the signals are connected, so no
        // request can slip past unrecorded.
        admit = [this] {
            QObject::connect(session, &Session::playRequested, [this](quint32 id, const QString &name, int start) {
                requests << QStringLiteral("play %1 %2 %3").arg(id).arg(name).arg(start);
            });
            QObject::connect(session, &Session::bufferTimeChanged, [this](quint32 id, quint32 time) {
                requests << QStringLiteral("buffer %1 %2").arg(id).arg(time);
            });
            QObject::connect(session, &Session::streamDeleted,
                             [this](quint32 id) { requests << QStringLiteral("delete %1").arg(id); });
            session->accept();
        };
        connectOver("rtmpe");
    }

    QStringList takeRequests()
    {
        roundTrip(); // Brings the stream's id.
        // With the id known, the stream sends its held-back requests; this second trip waits until
        // they have arrived.
        roundTrip();
        // Empties the list too, so each call gives only what came since the last one.
        return std::exchange(requests, {});
    }

    const MediaMessage picture{MediaMessage::Type::Video, 0x1234567, QByteArray(10'000, 'v')};
    const MediaMessage sound{MediaMessage::Type::Audio, 40, "a"};
    QStringList requests;
};

TEST_F(StreamTest, PlaysWithItsStartAndBufferTimeAndHandsOnWhatArrives)
{
    ObservedStream stream(*connection);
    stream->setBufferTime(3s);
    stream->play("news", Stream::liveOnly);
    EXPECT_EQ(takeRequests(), QStringList({"buffer 1 3000", "play 1 news -1"}));

    session->sendStatus(1, code::playStart);
    session->sendMedia(1, picture);
    // No stream of the client has id 2, so this picture and the status after it must show up
    // neither in the stream's events nor in codes.
    session->sendMedia(2, picture);
    session->sendStatus(2, code::playFailed);
    session->sendMedia(1, sound);
    session->sendStatus(1, code::playStop);
    stream->setBufferTime(0s);

    EXPECT_EQ(takeRequests(), QStringList({"buffer 1 0"}));
    EXPECT_EQ(stream.events, QStringList({"began", code::playStart, "ended", code::playStop}));
    EXPECT_TRUE(stream.media == QList<MediaMessage>({picture, sound}));
    EXPECT_EQ(codes, QStringList{code::connectSuccess});
}

TEST_F(StreamTest, NothingOfAnEarlierPlayReachesTheNextOne)
{
    ObservedStream stream(*connection);
    stream->play("skipped", Stream::liveOnly);
    stream->play("news", Stream::liveOrRecorded);
    // Both plays came before the id did, so only the later one is ever sent.
    EXPECT_EQ(takeRequests(), QStringList({"buffer 1 0", "play 1 news -2"}));

    session->sendMedia(1, picture);
    session->sendStatus(1, code::playStop);
    // The picture and the stop for stream 1 have been sent but not yet handled by the client.
    // Playing again gives up id 1 and takes id 2, so they arrive for a stream that no longer
    // counts.
    stream->play("sport", Stream::liveOnly);
    EXPECT_EQ(takeRequests(), QStringList({"delete 1", "buffer 2 0", "play 2 sport -1"}));
    EXPECT_TRUE(stream.media.isEmpty());
    EXPECT_TRUE(stream.events.isEmpty());
}

TEST_F(StreamTest, StreamGivenUpBeforeItsIdArrivesIsDeletedOnTheServer)
{
    ObservedStream closed(*connection);
    closed->play("news", Stream::liveOnly);
    closed->close();
    // The returned stream is held by nobody and is gone at the end of this statement, also before
    // its id arrives.
    connection->createStream()->play("sport", Stream::liveOnly);
    EXPECT_EQ(takeRequests(), QStringList({"delete 1", "delete 2"}));
}

TEST_F(StreamTest, ReceiverMayDestroyTheConnectionAndTheStreamOutlivesIt)
{
    ObservedStream stream(*connection);
    stream->play("news", Stream::liveOnly);
    takeRequests();
    // Connected after the observer's own handler, which therefore still records the first sound.
    // The second finds no connection and must not be delivered.
    QObject::connect(stream.stream.get(), &Stream::messageReceived, [this] { connection.reset(); });
    session->sendMedia(1, sound);
    session->sendMedia(1, sound);

    ASSERT_TRUE(waitUntil([this] { return !connection; }));
    stream->setBufferTime(1s);
    stream->play("sport", Stream::liveOnly);
    flushEvents();
    EXPECT_EQ(stream.media.size(), 1);
}

} // namespace
