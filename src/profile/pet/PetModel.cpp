/*
 * Reads a pet from a server record, counts down its work second by second, and picks the clip that
 * shows its condition. Importing turns the start time of the work into seconds left, which feed
 * both the countdown and the question that `unAppend` asks. A state set through `setState` lasts a
 * while and then falls back to `STATE_BASE`.
 */
#include "profile/pet/PetModel.h"

#include "core/QX.h"
#include "core/translator/QXTranslator.h"
#include "platform/Platform.h"
#include "profile/pet/PopUpPetUnAppendAccept.h"
#include "ui/popup/QXPopuper.h"
#include "utils/TimeUtils.h"
#include "utils/WordUtils.h"

#include <span>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr auto stateLifetime = 10s;

struct MoodClip {
    double above;
    const char *clip;
};

constexpr MoodClip placedClips[]{
    {0.95, "happy_7"}, {0.9, "happy_6"}, {0.85, "happy_5"}, {0.8, "happy_4"}, {0.7, "happy_3"},
    {0.6, "happy_2"},  {0.5, "happy_1"}, {0.45, "sad_3"},   {0.4, "sad_1"},   {0.35, "sad_2"},
    {0.3, "sad_4"},    {0.2, "sad_5"},   {0.1, "sad_7"},
};
constexpr MoodClip unplacedClips[]{{0.8, "wait_1"}, {0.5, "wait_2"}, {0.2, "sleep"}};

// Takes the first row whose bound lies below the mood, so the rows must run from high to low. The
// bound itself is excluded: a placed pet at 0.8 gets `happy_3`, not `happy_4`.
QString clipByMood(double mood, std::span<const MoodClip> clips, const QString &lowest)
{
    const auto found = std::find_if(clips.begin(), clips.end(), [mood](MoodClip row) { return mood > row.above; });
    return found == clips.end() ? lowest : QString::fromLatin1(found->clip);
}

// Gives -1 when no start time is known and 0 once the work is over. A start 5 minutes ago leaves
// 900 of the 1200 seconds; the clamp keeps a start that lies ahead of the server's time at 1200.
int workSecondsLeft(double startWorkTime)
{
    if (!std::isfinite(startWorkTime) || startWorkTime <= 0)
        return -1;
    const auto whole = double(PetModel::PET_WORK_TIME.count());
    return int(std::clamp(whole - (TimeUtils::serverTime() - startWorkTime), 0.0, whole) / 1000);
}

} // namespace

std::shared_ptr<PetModel> PetModel::createFromFMS(const Value &record)
{
    auto pet = makeShared<PetModel>();
    pet->importFromFMS(record);
    return pet;
}

void PetModel::importFromFMS(const Value &record)
{
    setId(WordUtils::label(record["id"].toText()));
    setOwnerId(WordUtils::label(record["ownerId"].toText()));
    const QString name = WordUtils::label(record["title"].toText());
    setTitle(name.trimmed().isEmpty() ? Str::getBase("without_name"_key) : name);
    setExps(record["exps"].toInt());
    setMood(record["mood"].toReal());
    setAlcohol(record["alcohol"].toReal());
    setHangover(record["hangover"].toReal());
    setBeaten(record["beaten"].toReal());
    setIll(record["ill"].toReal());
    setX(record["x"].toInt());
    setY(record["y"].toInt());
    setZ(record["z"].toReal());
    setIsAppend(record["isAppend"].toBool());
    setFromId(WordUtils::label(record["fromId"].toText()));
    // A record without a giver leaves the one from an earlier import in place.
    if (const Value giver = record["fromUser"]; giver.toBool())
        setFromUser(QXUser::createFromFMS(giver));
    countWorkDownFrom(workSecondsLeft(record["startWorkTime"].toReal()));
}

void PetModel::unAppend(bool force)
{
    // The popup's `accept` calls back with `force`, which skips this question.
    if (workTime() > 0 && !force) {
        const auto question = makeShared<PopUpPetUnAppendAccept>();
        question->setPet(shared_from_this());
        QX::app().popuper().show(question);
        return;
    }
    // `isAppend` changes only on reply 2, so until then the pet still counts as placed.
    const reply::Handler onUnAppendPet{
        {1, reply::text("this_pet_is_not_for_you"_key)},
        {2, reply::ifAlive(this, [this] { setIsAppend(false); })},
    };
    QX::app().connector().call("unAppendPet", onUnAppendPet, id());
}

void PetModel::setState(int state)
{
    storeState(state);
    // The timer calls `storeState`, not `setState`, or each reset would start another timer.
    m_stateReset = Platform::current().clock().after(stateLifetime, [this] { storeState(STATE_BASE); });
}

// The order of the checks is the order of precedence: eating and drinking come before all else,
// and an unplaced pet shows only its mood. With both alcohol and hangover above 0, the alcohol
// decides the clip.
QString PetModel::getClip(double mood, double alcohol, double hangover, bool placed, int state, double beaten,
                          double ill, int workSeconds)
{
    if (state == STATE_EAT)
        return u"eat"_s;
    if (state == STATE_DRUNK)
        return u"drunk_1"_s;
    if (!placed)
        return clipByMood(mood, unplacedClips, u"sad_6"_s);
    if (workSeconds > 0)
        return u"wait_3"_s;
    if (hangover > 0 && alcohol == 0)
        return u"drunk_4"_s;
    if (alcohol > 0)
        return alcohol > 0.5 ? u"drunk_3"_s : u"drunk_2"_s;
    if (beaten > 0)
        return u"sad_8"_s;
    if (ill > 0)
        return u"ill"_s;
    return clipByMood(mood, placedClips, u"sad_9"_s);
}

void PetModel::storeState(int state)
{
    if (std::exchange(m_state, state) != state)
        Q_EMIT stateChanged();
}

// Each tick comes back here with one second less, and the tick that reaches 0 stops the timer. A
// new import during the countdown only replaces the number, so two timers never count at once.
void PetModel::countWorkDownFrom(int seconds)
{
    setWorkTime(seconds);
    if (seconds <= 0)
        m_countdown.stop();
    else if (!m_countdown.isActive())
        m_countdown = Platform::current().clock().every(1s, [this] { countWorkDownFrom(workTime() - 1); });
}

#include "moc_PetModel.cpp"
