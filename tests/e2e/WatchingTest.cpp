/*
 * Takes one visitor from watching as a guest, through the notice met on trying to write, to
 * signing in from there, and checks that terra is still playing and that the message then sent can
 * be read.
 */
#include "e2e/Journey.h"

TEST_P(WatchingJourney, AGuestWatchesAndIsAskedToSignIn)
{
    Person lena = arrives(visitor);
    lena.sees(text("Город 24", "Місто 24"));
    lena.sees(text("guest"_key));
    lena.watches("2");
    lena.sees("Обожнюю нічне місто");

    lena.presses("Home");
    lena.screenshot("grid");
    lena.watches(terra);
    lena.sees("Денис Только первые пять минут");
    lena.screenshot("watching");

    lena.taps(text("tv_write"_key));
    lena.sees(text("guest_members_only"_key));
    lena.screenshot("asked-to-sign-in");

    lena.addsAccountToDevice();
    lena.taps("signIn");
    lena.sees("Лена");
    lena.seesPlaying(terra);
    lena.says(text("Я вернулась!", "Я повернулася, і з новинами!"));
    lena.readsOnce(text("Лена Я вернулась!", "Лена Я повернулася, і з новинами!"));
    lena.screenshot("signed-in");
}
