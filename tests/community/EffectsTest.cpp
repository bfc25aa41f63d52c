/*
 * Covers effects cast on Борис and effects the user is under. The first go from a price-sorted
 * list to a purchase popup and then to "useEffect"; the second arrive as "startEffect" and
 * "endEffect" and drive the countdown, the chat line and the popup that clears them. The terms of
 * an effect come from the init data, so setTerms() edits that data and sends it again.
 */
#include "community/ModerationTest.h"
#include "community/effects/PopUpBuyEffect.h"
#include "community/effects/PopUpClearEffect.h"
#include "community/effects/PopUpEffects.h"

using namespace std::chrono_literals;

namespace {

class EffectsTest : public ModerationTest
{
protected:
    PopUpEffects &openList() { return open<PopUpEffects>("turn_into_an_animal"_key); }

    /// The last digits of the ids on offer.
    QString offered()
    {
        // One digit per effect, in list order: effect_2, effect_3, effect_1 begin "231". Ids must
        // therefore end in different digits to be told apart.
        QString digits;
        for (const EffectSlot *effect : openList().meEffects())
            digits += effect->id().back();
        return digits;
    }

    void setTerms(const QString &id, records::Fields fields)
    {
        init.effects.set(id, records::with(init.effects[id], fields));
        sendInit();
    }

    static Value effect(const QString &id) { return Value::record({{"type", id}, {"from", records::user("Борис")}}); }
};

TEST_F(EffectsTest, TheListIsSortedByPriceAndKeepsModeratorEffectsForPermanentRanks)
{
    // At 35 coins effect_1 falls between effect_3 and effect_4, so an order by id would give 12345
    // and fail.
    setTerms("effect_1", {{"price", 35}});
    EXPECT_EQ(offered(), "23145");
    signInAsModerator(Moder::temp);
    EXPECT_EQ(offered(), "23145");
    signInAsModerator(Moder::perm);
    EXPECT_EQ(offered(), "231456");
    signInAsModerator(Moder::sherif);
    EXPECT_EQ(offered(), "231456");
    // Ranks are cleared first, so that effect_6 can be on offer only because of the
    // administrator's sign-in.
    app().setModerators({});
    signInAsAdmin();
    EXPECT_EQ(offered(), "231456");
}

TEST_F(EffectsTest, OnlyTheCloseButtonLeadsFromThePurchaseBackToTheList)
{
    openList();
    window().tap(notice("effects_cow"_key));
    EXPECT_EQ(priceOn("buy"), "20");
    window().tap("exitBut");
    ASSERT_EQ(shown(), "PopUpEffects");

    window().tap(notice("effects_dog"_key));
    window().tap("buy");
    EXPECT_EQ(server().last("useEffect").arguments, Value::list({"effect_3", boris->id()}));
    EXPECT_EQ(shown(), "");

    openList();
    window().tap(notice("effects_dog"_key));
    // The Back key drops the purchase and the list together, whereas "exitBut" above returned to
    // the list.
    Q_EMIT platform.device().keyPressed(Device::Key::Back);
    EXPECT_EQ(shown(), "");
}

TEST_F(EffectsTest, RefusalsAreExplained)
{
    // Runs the whole path for each reply: choosing from the list puts the purchase popup on top,
    // and current() then finds it there.
    const auto cast = [this] {
        PopUpEffects &list = openList();
        list.choose(list.meEffects().first());
        current<PopUpBuyEffect>()->buy();
    };
    expectOutcomes("useEffect", cast,
                   {{1, notice("this_enchant_not_exist"_key)},
                    {2, noCoinsNotice()},
                    {3, notice("it_is_unable_to_enchant_policeman"_key)},
                    {4, notice("it_is_unable_to_enchant_admin"_key)},
                    {5, notice("member_is_not_in_chat_now"_key)},
                    {6, ""},
                    {7, notice("it_is_unable_to_enchant_when_banned"_key)},
                    {8, guestNotice()},
                    {9, guestNotice()},
                    {10, notice("this_magic_available_only_to_sheriff"_key)}});
    expectOutcomes("clearEffect", [] { popuper().open<PopUpClearEffect>()->buy(); },
                   {{0, ""}, {1, notice("you_are_not_enchanted"_key)}, {2, noCoinsNotice()}});
}

TEST_F(EffectsTest, TheAnnouncingLineOffersToClearTheEffectInForce)
{
    const auto room = openRoom("-1");
    server().send("startEffect", effect("effect_1"));
    ASSERT_TRUE(tapLink(*room->flow().paragraphs().back()));
    EXPECT_EQ(priceOn("buy"), "5");

    // The open popup is repriced from 5 to 12000 because it follows the effect in force, not the
    // one it was opened for.
    server().send("startEffect", effect("effect_6"));
    EXPECT_EQ(priceOn("buy"), "12000");

    server().send("endEffect", effect("effect_6"));
    // An empty price means that the button is gone: the popup closed with the effect.
    EXPECT_EQ(priceOn("buy"), "");
    EXPECT_TRUE(shownLines().last().contains(notice("effects_do_good_guy"_key)));
    // An hour on, a countdown left running would have asked the server through "checkEffect".
    advance(1h);
    EXPECT_EQ(server().count("checkEffect"), 0);
}

TEST_F(EffectsTest, TheCountdownRunsWithoutARoomAndForAnUnknownOrEndlessEffect)
{
    server().send("startEffect", effect("effect_2"));
    EXPECT_EQ(me().currentEffect()->from()->nick(), "Борис");
    EXPECT_EQ(me().effectTime(), 123);

    // An id without terms still gets a countdown, of 3 seconds.
    server().send("startEffect", effect("effect_99"));
    EXPECT_EQ(me().effectTime(), 3);

    // The factor is a double, so the product is formed without int overflow; the countdown must
    // then hold at INT_MAX instead of wrapping.
    setTerms("effect_1", {{"time", INT_MAX * 1000.0}});
    server().send("startEffect", effect("effect_1"));
    EXPECT_EQ(me().effectTime(), INT_MAX);
}

TEST_F(EffectsTest, Gallery)
{
    signInAsModerator();
    showInGallery("effects", [this] { openList(); });
    showInGallery("effect-buy", [this] {
        PopUpEffects &list = openList();
        list.choose(list.meEffects().last());
    });
    server().send("startEffect", effect("effect_1"));
    showInGallery("effect-clear", [] { popuper().open<PopUpClearEffect>(); });
}

} // namespace
