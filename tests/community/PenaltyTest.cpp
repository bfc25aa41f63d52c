/*
 * Checks the penalty popup opened from Борис's menu. A tap sends the target, the room and the
 * number of the penalty, and closes the popup before any reply; a refusal then shows its notice.
 */
#include "community/ModerationTest.h"
#include "community/penalty/QXPopUpPenalty.h"

namespace {

class PenaltyTest : public ModerationTest
{
protected:
    QXPopUpPenalty &openPenalties() { return open<QXPopUpPenalty>("punish"_key); }
};

TEST_F(PenaltyTest, APenaltyIsSentWithTheRoomShownOrWithNull)
{
    // The nick stands isolated, so that its own direction marks cannot reorder the title.
    EXPECT_EQ(openPenalties().title(), u"Наказание: \u2068Борис\u2069"_s);
    window().tap(notice("penalty_kick"_key));
    // With no room open the second argument is null, and the penalty is still sent.
    EXPECT_EQ(server().last("penalty").arguments, Value::list({boris->id(), Value::null(), 2}));
    EXPECT_EQ(shown(), "");

    openRoom("-1");
    openPenalties();
    window().tap(notice("penalty_asphalt"_key));
    EXPECT_EQ(server().last("penalty").arguments, Value::list({boris->id(), "-1", 5}));
}

TEST_F(PenaltyTest, RefusalsAreExplained)
{
    // No room is opened here: unlike a ban, a penalty goes out without one, so every reply has a
    // call to answer. 0 and 5 stay silent.
    expectOutcomes("penalty", [this] { openPenalties().punish(1); },
                   {{0, ""},
                    {1, notice("you_can_not_punish_admin"_key)},
                    {2, notice("no_such_penalty"_key)},
                    {3, noCoinsNotice()},
                    {4, notice("should_not_be_punished_if_you_are_banned"_key)},
                    {5, ""},
                    {6, notice("user_is_currently_not_online"_key)},
                    {8, guestNotice()},
                    {9, guestNotice()}});
}

TEST_F(PenaltyTest, Gallery)
{
    showInGallery("penalty", [this] { openPenalties(); });
}

} // namespace
