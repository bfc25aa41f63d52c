/*
 * Checks that expelling a user closes the popup at once, before the server has answered.
 */
#include "chat/menu/UserPopups.h"
#include "community/ElectionTest.h"
#include "community/legions/PopUpLegionOutLegionUser.h"

namespace {

using Legion = ElectionTest;

TEST_F(Legion, AnExpulsionClosesThePopupBeforeItsReply)
{
    const auto expel = [this] {
        showWithUser<PopUpLegionOutLegionUser>(user("Борис"));
        window().tap("expelBut");
        // With the popup already gone, a refusal has to show its notice by itself. Code 8 shows
        // nothing.
        EXPECT_EQ(shown(), "");
        EXPECT_EQ(server().last("outLegionUser").arguments, Value::list({records::idOf("Борис")}));
    };
    expectOutcomes("outLegionUser", expel,
                   {{1, notice("tax_gang_is_not_exist"_key)}, {2, notice("you_arent_owner_of_studio"_key)}, {8, ""}});
}

TEST_F(Legion, Gallery)
{
    showInGallery("legion-expel", [] { showWithUser<PopUpLegionOutLegionUser>(user("Борис")); });
}

} // namespace
