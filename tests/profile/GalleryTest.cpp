/*
 * Stages profile popups in chosen states and passes each to showInGallery() under a name, with a
 * lambda that builds the state. Where a popup needs data, the lambda opens it first and scripts
 * the reply second, because the reply answers the request that opening has sent. Nothing is
 * asserted here: the tests supply content that strains a layout, such as long nicks, missing users
 * and overlong texts. The pet clips go through gallery::view() with inline QML instead.
 */
#include "chat/menu/UserPopups.h"
#include "profile/ProfileTest.h"
#include "profile/admin/PopUpUserEdit.h"
#include "profile/admin/QXPopUpUserInfo.h"
#include "profile/friends/QXPopUpRemoveFriendAccept.h"
#include "profile/info/PopUpShowAnonim.h"
#include "profile/info/PopUpUserInfo.h"
#include "profile/mail/QXPopUpWriteMail.h"
#include "profile/pet/PetModel.h"

namespace {

using ProfileGallery = ProfileTest;

// Twenty-five characters with one space, used wherever a popup has to find room for a nick.
const QString longNick = u"Константин Константинович"_s;

TEST_F(ProfileGallery, OwnInformation)
{
    signInAsVip({{"money", 25'000}, {"fame", 540}, {"myrecs", 48}, {"sex", true}, {"nickPrice", 1200}});
    showInGallery("profile-info", [] { openProfile(); });
    showInGallery("profile-vip", [] { app().vipClickHandler(); });
}

TEST_F(ProfileGallery, Friends)
{
    showInGallery("profile-friends", [this] {
        openProfile("friends");
        // One friend with fame, one with the long nick and one offline, so that a single picture
        // holds the different kinds of row.
        server().reply("getFriends", Value::list({records::user("Вера", {{"fame", 900}}), records::user(longNick),
                                                  records::user("Борис", {{"online", false}})}));
    });
    showInGallery("profile-friends-none", [this] {
        openProfile("friends");
        server().reply("getFriends", Value::list());
    });
    showInGallery("profile-remove-friend", [] { showWithUser<QXPopUpRemoveFriendAccept>(user(longNick)); });
}

TEST_F(ProfileGallery, Mail)
{
    const double now = records::serverTime;
    // The ages spread from now over 2.5 hours (9e6 ms) and 25 hours (9e7 ms) to about ten days
    // (9e8 ms). The third letter is the user's own, and the fourth has a null sender.
    const Value letters = Value::record({
        {"1", letter("Вечером на Первом", now)},
        {"2", letter("Очень длинная тема, которая не помещае...", now - 9e6, {{"user", records::user(longNick)}})},
        {"3", letter("Спасибо за подарок!", now - 9e7, {{"isMe", true}, {"isRead", true}})},
        {"4", letter("Кто здесь?", now - 9e8, {{"user", nullptr}, {"isRead", true}})},
    });
    const auto openBox = [&] {
        // Two matches the letters that are not marked as read, the first and the second. The count
        // is kept on the user, apart from the letters, so it has to be set separately.
        me().setMailCount(2);
        openProfile("mails");
        server().reply("getNewMails", letters);
    };
    showInGallery("profile-mails", openBox);
    showInGallery("profile-read-letter", [&] {
        // The list must be filled before the tap, which finds the letter by its title. The tap in
        // turn sends the getMailBody request that is answered next.
        openBox();
        window().tap("Вечером на Первом");
        server().reply(
            "getMailBody",
            "Собираемся в восемь на *c1*, будет финал сезона.\nПриходи и зови своих *smile*\n\nВторой тайм в девять.");
    });
    showInGallery("profile-write-letter", [] { showWithUser<QXPopUpWriteMail>(user(longNick)); });
}

TEST_F(ProfileGallery, OtherUsers)
{
    showInGallery("profile-user", [] {
        // A negative myrecs and an offline user with a last time are the less usual values this
        // popup has to show.
        showWithUser<PopUpUserInfo>(
            user(longNick, {{"fame", 750}, {"myrecs", -4}, {"online", false}, {"et", records::serverTime}}));
    });
    const auto offerReveal = [] { showWithUser<PopUpShowAnonim>(user("Маска", {{"isAnonim", true}})); };
    showInGallery("profile-anonymous", offerReveal);
    showInGallery("profile-revealed", [&] {
        offerReveal();
        // reveal() sends the showAnonim request. The reply needs both records, the masked user and
        // the one behind the mask, for the popup to show the pair.
        current<PopUpShowAnonim>()->reveal();
        server().reply("showAnonim", Value::record({{"user", records::user("Маска", {{"channelId", "1"}})},
                                                    {"baseUser", records::user(longNick)}}));
    });
}

TEST_F(ProfileGallery, AdministratorsTools)
{
    // Both administrators' popups show this record, but getUserInfo delivers it under "user"
    // beside an owner, while getUserForEdit delivers it bare.
    const Value record =
        records::vip("Борис", {{"et", records::serverTime}, {"pd", Value::record({{"city", "Сумы"}})}});
    showInGallery("profile-record", [&] {
        showWithUserId<QXPopUpUserInfo>(user("Борис"));
        server().reply("getUserInfo", Value::record({{"user", record}, {"owner", records::user("Игорь")}}));
    });
    showInGallery("profile-editor", [&] {
        showWithUserId<PopUpUserEdit>(user("Борис"));
        server().reply("getUserForEdit", record);
    });

    // A hostile record: the longest text, and many references to one long text.
    const Value cut = Value::record({{"about", QString(32'767, u'я')},
                                     {"nick", "Борис"},
                                     {"tags", Value::list(ValueList(10'000, QString(3'000, u'ж')))}});
    // Written out in full, the tags alone would come to 10,000 × 3,000 = 30 million characters, so
    // what is shown has to be cut. This reply also has no owner.
    showInGallery("profile-record-cut", [&] {
        showWithUserId<QXPopUpUserInfo>(user("Борис"));
        server().reply("getUserInfo", Value::record({{"user", cut}}));
    });
    showInGallery("profile-editor-cut", [&] {
        showWithUserId<PopUpUserEdit>(user("Борис"));
        server().reply("getUserForEdit", cut);
    });
}

TEST_F(ProfileGallery, Pets)
{
    // Work that starts at the server's present time is still running, so unAppend() puts up a
    // question before it asks the server. That question is the popup in the picture.
    const auto pet = PetModel::createFromFMS(
        Value::record({{"title", "Барсик"}, {"isAppend", true}, {"startWorkTime", records::serverTime}}));
    showInGallery("profile-pet", [&] { pet->unAppend(); });

    QStringList clips{"eat", "ill", "sleep"};
    // The first element names std::pair and so settles the type that the bare braces convert to.
    // The numbered clips come to 7 + 9 + 4 + 3 = 23, which with the three unnumbered ones makes
    // 26.
    for (const auto &[mood, count] : {std::pair{"happy", 7}, {"sad", 9}, {"drunk", 4}, {"wait", 3}}) {
        for (int number = 1; number <= count; ++number)
            clips.append(u"%1_%2"_s.arg(mood).arg(number));
    }
    // The alias exposes the repeater's model as a property of the root item, which is how the list
    // passed below reaches it. One avatar is then made for each clip name.
    gallery::view("profile-pet-clips", R"(
        Flow {
            property alias clips: each.model
            Repeater { id: each; PetAvatar { source: modelData } }
        })",
                  {{"clips", clips}});
}

} // namespace
