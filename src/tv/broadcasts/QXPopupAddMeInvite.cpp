/*
 * Watching asks to play the member's id before closing the invitation; ignoring records the id,
 * then closes it.
 */
#include "tv/broadcasts/QXPopupAddMeInvite.h"

#include "core/QX.h"
#include "core/user/QXUserMe.h"

void QXPopupAddMeInvite::watch()
{
    QX::app().play(user()->id());
    hide();
}

void QXPopupAddMeInvite::ignore()
{
    QX::app().me().ignoreInvites().insert(user()->id());
    hide();
}

#include "moc_QXPopupAddMeInvite.cpp"
