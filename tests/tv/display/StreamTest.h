#pragma once

#include "app_support/AppTest.h"
#include "media/AudioOutput.h"
#include "support/TestClip.h"
#include "tv/QXLayout.h"
#include "tv/display/QXDisplayStream.h"

/// The stream view inside the application, with the test as both its chat server and its media server.
class StreamTest : public AppTest
{
protected:
    /// Takes all sound at once, and counts itself while it exists.
    class Speaker final : public media::AudioOutput
    {
    public:
        explicit Speaker(StreamTest &test)
            : m_test(test)
        {
            ++m_test.openSpeakers;
        }
        ~Speaker() override { --m_test.openSpeakers; }

        qsizetype write(QByteArrayView samples) override
        {
            m_test.sound.append(samples);
            return samples.size();
        }
        media::Time pending() const override { return {}; }
        void discard() override {}

    private:
        StreamTest &m_test;
    };

    StreamTest()
    {
        box().setAudioOutputFactory([this] { return std::make_unique<Speaker>(*this); });
    }
    ~StreamTest() override { box().stop(); }

    static QXDisplayStream &view() { return app().qxlayout().stream(); }
    QXDisplayBoxHand &box() { return *view().box(); }
    ScriptedConnection &mediaServer() const { return *connections.at(1); }
    ScriptedStream &stream() const { return *mediaServer().streams.last(); }
    int requests() const { return server().count(u"needPlayCamera"_s); }

    static void open(const QString &channelId) { app().needPlay(channelId); }
    static void leave() { app().showSelectView(); }
    void answer(const Value &reply) { server().reply(u"needPlayCamera"_s, reply); }

    /// Opens the channel and takes it as far as the play request.
    void watch(const QString &channelId = u"1"_s)
    {
        open(channelId);
        answer(u"rtmp://media.test/live/ch"_s + channelId);
        if (!mediaServer().isConnected())
            mediaServer().accept();
    }

    /// Sends a clip at once; one second of it fills the first buffer.
    void sendMedia(const TestClip &clip = {.seconds = 1})
    {
        for (const rtmp::MediaMessage &message : clip.encode())
            Q_EMIT stream().messageReceived(message);
    }

    int openSpeakers = 0;
    QByteArray sound;
};
