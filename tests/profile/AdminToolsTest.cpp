#include "app_support/Menu.h"
#include "chat/menu/UserPopups.h"
#include "profile/ProfileTest.h"
#include "profile/admin/PopUpUserEdit.h"
#include "profile/admin/QXPopUpUserInfo.h"
#include "utils/TimeUtils.h"

namespace {

class AdminToolsTest : public ProfileTest
{
protected:
    template <typename Popup>
    Popup &open()
    {
        popuper().hideAll();
        showWithUserId<Popup>(user("Борис"));
        return *current<Popup>();
    }

    void retype(const QString &field, const QString &text)
    {
        window().tap("field:" + field);
        window().press(Qt::Key_A, Qt::ControlModifier);
        window().press(Qt::Key_Delete);
        window().type(text);
    }

    const QString noRights = notice("you_are_not_admin"_key);
};

TEST_F(AdminToolsTest, TheListingIsSortedWithDatesAndPersonalDataSpeltOut)
{
    const Value record = Value::record({
        {"nick", "<b>Борис</b>"},
        {"pd", Value::record({{"town", "Сумы"}, {"age", 30.5}})},
        {"et", records::serverTime},
        {"admin", false},
        {"Zone", nullptr},
        {"acceptOffer", 86'400'000},
    });
    const QXPopUpUserInfo &popup = open<QXPopUpUserInfo>();
    EXPECT_EQ(server().last("getUserInfo").arguments, Value::list({records::idOf("Борис")}));
    server().reply("getUserInfo", Value::record({{"user", record}}));

    const QStringList lines{"Zone: null",         "Договор оферты принят: " + TimeUtils::getDateStr(86'400'000),
                            "admin: false",       "Последний визит: " + TimeUtils::getDateStr(records::serverTime),
                            "nick: <b>Борис</b>", "town: Сумы",
                            "age: 30.5",          ""};
    EXPECT_EQ(popup.infoTxt(), lines.join('\r'));
    EXPECT_EQ(window().property("infoTxt", "text"), lines.join('\n'));
    EXPECT_FALSE(popup.ownerUser());
}

TEST_F(AdminToolsTest, TheOwnerIsShownEvenWithNothingToList)
{
    const QXPopUpUserInfo &popup = open<QXPopUpUserInfo>();
    server().reply("getUserInfo",
                   Value::record({{"user", Value::record({{"pd", "text"}})}, {"owner", records::user("Игорь")}}));

    EXPECT_EQ(popup.infoTxt(), "");
    EXPECT_TRUE(window().find("Игорь"));
}

TEST_F(AdminToolsTest, AnEmptyReplyToTheListingIsARefusal)
{
    for (const Value &reply : {Value(), Value::null(), Value(false), Value(0), Value("")}) {
        open<QXPopUpUserInfo>();
        server().reply("getUserInfo", reply);
        EXPECT_EQ(shown(), noRights) << reply;
    }
}

TEST_F(AdminToolsTest, TheEditorSendsTextsBooleansAndUntouchedNestedValues)
{
    const Value nested = Value::record({{"tags", Value::list({1, "два"})}});
    signInAsAdmin();
    window().resize({1280, 800});
    chooseInMenu(user("Борис"), "menu_edit_user"_key);
    server().reply("getUserForEdit", Value::record({{"money", 100},
                                                    {"nick", "Борис"},
                                                    {"admin", false},
                                                    {"word", "true"},
                                                    {"empty", nullptr},
                                                    {"cleared", nullptr},
                                                    {"Nested", nested}}));
    retype("nick", "<i>Боря</i>");
    retype("admin", "true");
    retype("cleared", "x");
    retype("cleared", "");
    retype("Nested", "x");
    window().tap("saveBut");

    const Value sent = server().last("saveUser").arguments[0];
    EXPECT_EQ(sent, Value::record({{"Nested", nested},
                                   {"admin", true},
                                   {"cleared", ""},
                                   {"empty", nullptr},
                                   {"money", "100"},
                                   {"nick", "<i>Боря</i>"},
                                   {"word", true}}));
    EXPECT_EQ(sent.keys(), QStringList({"Nested", "admin", "cleared", "empty", "money", "nick", "word"}));
}

TEST_F(AdminToolsTest, AFieldThatTheInputCannotShowAsItIsGoesBackUntouched)
{
    const Value record = Value::record({{"about", "две\nстроки"}, {"motto", u"абзац\u2029абзац"_s}});
    signInAsAdmin();
    chooseInMenu(user("Борис"), "menu_edit_user"_key);
    server().reply("getUserForEdit", record);
    EXPECT_EQ(window().property("field:about", "text"), "две строки");
    window().tap("saveBut");
    EXPECT_EQ(server().last("saveUser").arguments[0], record);
}

TEST_F(AdminToolsTest, NothingIsSavedBeforeTheFieldsArriveOrAfterARefusal)
{
    PopUpUserEdit &editor = open<PopUpUserEdit>();
    editor.save();
    server().reply("getUserForEdit", 1);
    EXPECT_EQ(shown(), noRights);

    popuper().hide();
    editor.save();
    EXPECT_FALSE(editor.loading());
    EXPECT_EQ(server().count("saveUser"), 0);
}

TEST_F(AdminToolsTest, TheReplyToASaveClosesTheEditorAndNothingElse)
{
    PopUpUserEdit &editor = open<PopUpUserEdit>();
    server().reply("getUserForEdit", Value::record({{"id", "7"}}));
    editor.save();
    ScriptedConnection::Call &first = server().last("saveUser");
    editor.save();
    EXPECT_EQ(shown(), "PopUpUserEdit");

    first.reply(1);
    EXPECT_EQ(shown(), noRights);
    EXPECT_TRUE(popuper().queue().empty());
    server().reply("saveUser", 0);
    EXPECT_EQ(shown(), noRights);
}

} // namespace
