#pragma once

#include "Report.h"
#include "Studio.h"
#include "e2e_support/Client.h"
#include "support/Testing.h"

/// Measurements of the whole client. They are written as tests for the sake of the harness: one fails when it cannot
/// be taken, and never for its figure, which is printed beside its target.
class ClientFigures : public testing::Test
{
protected:
    /// A window in which the picture is as large as the stream's, below the action bar.
    static constexpr QSize wideWindow{1280, 720 + 48};

    /// Taps the channel's tile and waits for its first picture.
    static void watch(Client &client, const QString &channelId)
    {
        client.tap(u"tile:"_s + channelId);
        awaitTestCard(client.screen());
    }

    static void leave(Client &client)
    {
        client.screen().press(u"Home"_s);
        EXPECT_TRUE(waitUntil([&] { return !Studio::showsTestCard(client.screen()); }));
    }

    static Moment awaitTestCard(const Screen &screen)
    {
        EXPECT_TRUE(waitUntil([&] { return Studio::showsTestCard(screen); }));
        return now();
    }

    Studio studio;
};
