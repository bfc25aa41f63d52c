/*
 * Takes parts of the service away from clients that are watching, and expects them to recover
 * without a tap. Where viewers must return to a room, the service's own list is asked first, and
 * then their screens are checked for the chat's lines and the picture. The last test has no
 * outage: its client starts with nothing but the tunnel to go by.
 */
#include "e2e/Journey.h"

TEST_P(WatchingJourney, ViewersAreBackInTheRoomAfterTheChatServerIsRestarted)
{
    Person andrey = arrives(member);
    Person guest = arrives(visitor);
    andrey.watches(terra);
    guest.watches(terra);
    andrey.says("Что-то связь барахлит");
    guest.readsOnce("Что-то связь барахлит");

    service.command("stop-chat");
    // The picture has to go on while the chat server is down.
    guest.seesPlaying(terra);
    service.command("start-chat");
    // Each viewer adds one match, hence 2. The space at the end keeps "rooms=-1,12" from counting.
    guest.waitsFor("both to be back in the room", [this] { return service.command("who").count("rooms=-1,1 ") == 2; });

    andrey.says("Теперь слышно?");
    for (Person *viewer : {&guest, &andrey}) {
        viewer->readsOnce("Андрей Теперь слышно?");
        // Would be found twice if the history sent on return were added to the lines already
        // there.
        viewer->readsOnce("Андрей Что-то связь барахлит");
        viewer->seesPlaying(terra);
    }
    andrey.screenshot("reconnected");
}

TEST_P(WatchingJourney, ViewersCarryOnWhereTheyWereAfterTheWholeServiceIsRestarted)
{
    // The room's latest line is the seed's, so a history stamped anew would come after it and be shown again.
    const QString latest = "После этой передачи идём на";
    Person andrey = arrives(member);
    Person guest = arrives(visitor);
    andrey.watches(terra);
    guest.watches(terra);
    // The line has to be there before the restart, or a second copy could not be told from a
    // first.
    guest.readsOnce(latest);

    service.restart();
    andrey.waitsFor("both to be back in the room, he still signed in", [this] {
        const QString who = service.command("who");
        return who.contains("member rooms=-1,1 ") && who.contains("guest rooms=-1,1 ");
    });

    andrey.says("Теперь слышно?");
    for (Person *viewer : {&guest, &andrey}) {
        viewer->readsOnce("Андрей Теперь слышно?");
        viewer->readsOnce(latest);
        viewer->seesPlaying(terra);
    }
}

TEST_P(WatchingJourney, ThePictureReturnsAfterTheMediaServerIsRestarted)
{
    Person guest = arrives(visitor);
    guest.watches(terra);

    service.command("stop-video");
    guest.seesPictureWaiting();
    guest.screenshot("waiting");
    service.command("start-video");
    guest.seesPlaying(terra);
}

TEST_P(WatchingJourney, AServerThatOnlyTheTunnelReachesServesAsWell)
{
    // Comes before the client starts, so that its first attempt to connect already meets this
    // state.
    service.command("tunnel-only");
    Person andrey = arrives(member);
    andrey.sees(text("Подключаюсь к серверу...", "Connecting to server..."));
    andrey.screenshot("connecting");

    andrey.watches(terra);
    EXPECT_EQ(service.command("who"), "member rooms=-1,1 link=tunnel");

    andrey.chooses(text("menu_present"_key), "Ольга");
    andrey.taps("present_exclusive_christmas_tree");
    andrey.readsOnce("Андрей " + text("presented"_key));
}
