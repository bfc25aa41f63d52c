// The requests that the link makes on behalf of other features.

#include "core/QX.h"
#include "core/translator/QXTranslator.h"
#include "utils/TimeUtils.h"

using namespace reply;

namespace {

void onQuest(const Value &result)
{
    const auto tooSoon = [&result] {
        QX::app().showSystemPopUp(Str::getBase("you_can_reply_only_through"_key) + u' '
                                   + TimeUtils::getTimeStr(result["time"].toInt()));
    };
    const Handler onError{
        {1, tooSoon},
        {2, text("this_camera_ist_included"_key)},
        {3, text("you_cant_answer_questions_about_your_camera"_key)},
        {4, text("you_cant_answer_questions_until_ban"_key)},
        {5, text("dont_move_broadcast_to_porn_or_trash_your_reputation_less"_key)},
        {6, text("you_cant_move_broadcast_to_porn"_key)},
        {7, text("you_cant_move_broadcast_to_general"_key)},
        {20, text("cant_move_to_main_your_reputation_less"_key)},
        {{21, 22}, guest},
    };
    onError(result["error"]);
}

} // namespace

void QXTranslator::addFriend(const QString &userId)
{
    call("addFriend", {{{8, 9}, guest}}, userId);
}

void QXTranslator::removeFriend(const QString &userId)
{
    call("removeFriend", ignore, userId);
}

void QXTranslator::needStopCamera()
{
    call("needStopCamera", ignore);
}

void QXTranslator::quest(int question, const QString &answer)
{
    call("quest", onQuest, question, answer);
}
