/*
 * Checks pets from the model up to the chat: titles, the work countdown, passing states, leaving a
 * place, the choice of clip, the avatar item, the shop and the lines about an attack. Work left is
 * worked out from a record's start time and the server's clock, so tests make records with
 * workingFor() and move time with advance(). A work time of -1 means no work, while 0 means work
 * that is over, and the clip and the question before removal depend on the difference.
 */
#include "app_support/ChatTest.h"
#include "profile/pet/PetModel.h"
#include "profile/pet/PetTable.h"
#include "ui/Assets.h"

namespace {

using PetTest = ChatTest;

// Gives a placed pet whose work began this long ago; a negative number puts the start in the
// future.
Value workingFor(double milliseconds)
{
    return Value::record({{"id", "p1"}, {"isAppend", true}, {"startWorkTime", records::serverTime - milliseconds}});
}

TEST_F(PetTest, ABlankTitleIsReplacedAndAnyOtherKeptAsItIs)
{
    EXPECT_EQ(PetModel::createFromFMS({})->title(), notice("without_name"_key));
    // A title of blanks alone counts as missing, but blanks around other text are kept.
    EXPECT_EQ(PetModel::createFromFMS(Value::record({{"title", " \t"}}))->title(), notice("without_name"_key));
    EXPECT_EQ(PetModel::createFromFMS(Value::record({{"title", " Барсик "}}))->title(), " Барсик ");
}

TEST_F(PetTest, TheWorkLeftStaysWithinTwentyMinutes)
{
    // Work lasts 1,200,000 ms. A start time of 0 means none, 1,300,000 ms is past the end and
    // gives 0, and a start far in the future is held to 1200 seconds. With 1,198,500 ms gone, 1.5
    // seconds remain and round down to 1.
    const QList<std::pair<Value, int>> cases{
        {Value::record(), -1},      {workingFor(records::serverTime), -1},
        {workingFor(1'300'000), 0}, {workingFor(-1e300), 1200},
        {workingFor(1'198'500), 1},
    };
    for (const auto &[record, seconds] : cases)
        EXPECT_EQ(PetModel::createFromFMS(record)->workTime(), seconds) << record;
}

TEST_F(PetTest, TheCountdownKeepsItsBeatAndStopsAtZeroOrWithTheWork)
{
    const auto pet = PetModel::createFromFMS(workingFor(0));
    advance(600ms);
    // The start lies 1,196,000 ms before the server's first time and 600 ms have passed since, so
    // 3.4 seconds remain and 3 is shown.
    pet->importFromFMS(workingFor(1'196'000));
    EXPECT_EQ(pet->workTime(), 3);
    advance(400ms);
    // The import did not restart the one-second beat, which falls due 400 ms later and takes off
    // one. Working the time out anew would still give 3.
    EXPECT_EQ(pet->workTime(), 2);
    advance(5s);
    EXPECT_EQ(pet->workTime(), 0);

    pet->importFromFMS(workingFor(0));
    // A record without work stops the countdown, so the value stays at -1 and does not go on
    // falling.
    pet->importFromFMS({});
    advance(5s);
    EXPECT_EQ(pet->workTime(), -1);
}

TEST_F(PetTest, AStatePassesTenSecondsAfterItWasLastSet)
{
    const auto pet = PetModel::createFromFMS({});
    pet->setState(PetModel::STATE_EAT);
    advance(5s);
    pet->setState(PetModel::STATE_DRUNK);
    // Had the first state's ten seconds gone on running, the pet would have returned to its base
    // state 5 seconds into this wait.
    advance(9999ms);
    EXPECT_EQ(pet->state(), PetModel::STATE_DRUNK);
    advance(1ms);
    EXPECT_EQ(pet->state(), PetModel::STATE_BASE);
}

TEST_F(PetTest, TakingAWorkingPetOffItsPlaceIsAskedAboutFirst)
{
    const auto pet = PetModel::createFromFMS(workingFor(0));
    pet->unAppend();
    // Nothing is sent until the question is answered with the button.
    EXPECT_EQ(server().count("unAppendPet"), 0);
    window().tap("beatBut");
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(server().last("unAppendPet").arguments, Value::list({"p1"}));
    server().reply("unAppendPet", 1);
    EXPECT_EQ(shown(), notice("this_pet_is_not_for_you"_key));
    // Reply 1 is a refusal, so the pet keeps its place.
    EXPECT_TRUE(pet->isAppend());

    // The twenty minutes of work are now over, and unAppend() sends its request without asking.
    advance(20min);
    pet->unAppend();
    server().reply("unAppendPet", 2);
    EXPECT_FALSE(pet->isAppend());
}

TEST_F(PetTest, TheFirstConditionThatHoldsChoosesTheClip)
{
    // Rows name what differs from a content, placed and idle pet, and several meet two conditions
    // to show which wins. Eating wins even off its place, and a drunk state wins over work.
    // Alcohol of 0.6 wins over a hangover, and a beating over illness. Off its place a working pet
    // waits whatever the alcohol, and an idle one is judged by mood.
    const struct {
        const char *clip;
        double mood = 1, alcohol = 0, hangover = 0;
        bool placed = true;
        int state = 0;
        double beaten = 0, ill = 0;
        int work = -1;
    } cases[]{
        {.clip = "eat", .placed = false, .state = PetModel::STATE_EAT},
        {.clip = "drunk_1", .state = PetModel::STATE_DRUNK, .work = 5},
        {.clip = "wait_3", .hangover = 1, .work = 5},
        {.clip = "drunk_4", .hangover = 1, .beaten = 1},
        {.clip = "drunk_3", .alcohol = 0.6, .hangover = 1},
        {.clip = "drunk_2", .alcohol = 0.5, .beaten = 1},
        {.clip = "sad_8", .beaten = 1, .ill = 1},
        {.clip = "ill", .ill = 1},
        {.clip = "wait_1", .alcohol = 1, .placed = false, .work = 5},
        {.clip = "wait_2", .mood = 0.8, .placed = false},
        {.clip = "sleep", .mood = 0.5, .placed = false},
        {.clip = "sad_6", .mood = 0.2, .placed = false},
    };
    for (const auto &pet : cases) {
        EXPECT_EQ(PetModel::getClip(pet.mood, pet.alcohol, pet.hangover, pet.placed, pet.state, pet.beaten, pet.ill,
                                    pet.work),
                  pet.clip);
        // The clip chosen must also exist among the assets, so a new name needs its file.
        EXPECT_TRUE(Assets::contains(u"pet_"_s + pet.clip)) << pet.clip;
    }

    QStringList byMood;
    // Counting in whole percents avoids the rounding errors that adding up 0.05 would gather. Work
    // is 0 here, and the happy and sad clips show that finished work no longer makes a pet wait.
    for (int percent = 100; percent >= 0; percent -= 5)
        byMood.append(PetModel::getClip(percent / 100.0, 0, 0, true, 0, 0, 0, 0));
    EXPECT_EQ(byMood.join(' '), "happy_7 happy_6 happy_5 happy_4 happy_3 happy_3 happy_2 happy_2 happy_1 happy_1 "
                                "sad_3 sad_1 sad_2 sad_4 sad_5 sad_5 sad_7 sad_7 sad_9 sad_9 sad_9");
    for (const QString &clip : std::as_const(byMood))
        EXPECT_TRUE(Assets::contains("pet_" + clip)) << clip.toStdString();
}

TEST_F(PetTest, TheAvatarKeepsAClipUntilAnotherIsNamed)
{
    TestWindow window;
    QQuickItem *avatar = window.load("PetAvatar { source: 'sleep' }");
    // A QPointer becomes null when its item is destroyed, so the comparison below proves that the
    // same clip lives on and was not replaced.
    const QPointer<QQuickItem> clip = window.find("petClip");
    EXPECT_TRUE(waitUntil([&] { return clip->property("phase").toReal() > 0; }));

    avatar->setProperty("source", "sleep");
    EXPECT_EQ(window.find("petClip"), clip);
    // An empty source removes the clip item altogether.
    avatar->setProperty("source", "");
    EXPECT_FALSE(window.find("petClip"));
    avatar->setProperty("source", "eat");
    EXPECT_EQ(window.property("petClip", "name"), "eat");
}

TEST_F(PetTest, TheShopsTitleFollowsTheLanguage)
{
    const PetBuySlot *slot = app().petTable().hash().value("pet_1");
    EXPECT_EQ(slot->title(), "Питомец");
    // The slot is not fetched again: its title is looked up when asked for, so the same object
    // answers in the new language.
    platform.bundles().setLocaleChain({"uk_UA"});
    EXPECT_EQ(slot->title(), "Улюбленець");
}

TEST_F(PetTest, TheChatTellsOfAnAttack)
{
    const struct {
        bool isMine, defended, escaped;
        const char *ending;
    } cases[]{
        {true, true, false, "Борис нападает на вашего питомца, но получает отпор и теряет 15 ед. славы"},
        {false, true, false, "Борис нападает на питомца, но получает отпор и теряет 15 ед. славы"},
        {true, false, false, "Борис бьёт вашего питомца"},
        {false, false, false, "Борис бьёт питомца"},
        {false, false, true, "Питомец бросил работу и убежал"},
    };
    signIn();
    openRoom("-1");
    for (const auto &attack : cases) {
        // Lines pile up in the room from one attack to the next, so the number before each is
        // needed to count the new ones.
        const qsizetype before = shownLines().size();
        const Value pet = workingFor(0).set("ownerId", attack.isMine ? myId : records::idOf("Вера"));
        server().send("petBeaten", pet, records::user("Борис"), attack.defended, 15, attack.escaped);
        // An escape is told in a line of its own after the one about the blow, hence two.
        EXPECT_EQ(shownLines().size() - before, attack.escaped ? 2 : 1);
        EXPECT_THAT(shownLines().last().simplified().toStdString(), testing::EndsWith(attack.ending));
    }
}

} // namespace
