/*
 * Asks the server for the user on a channel and plays by that user's id; a reply without a user
 * record does nothing.
 */
#include "chat/rendering/CameraAnchor.h"

#include "core/QX.h"
#include "core/translator/QXTranslator.h"
#include "core/user/QXUser.h"

void CameraAnchor::operator()() const
{
    const auto onGetUser = [](const Value &reply) {
        if (const Value user = reply["user"]; user.isRecord())
            QX::app().play(QXUser::createFromFMS(user)->id());
    };
    QX::app().connector().call("getUser", onGetUser, channelId);
}
