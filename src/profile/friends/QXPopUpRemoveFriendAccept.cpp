/*
 * Sends the removal of a friend once the user has confirmed it.
 */
#include "profile/friends/QXPopUpRemoveFriendAccept.h"

#include "core/QX.h"
#include "core/translator/QXTranslator.h"

QXPopUpRemoveFriendAccept::QXPopUpRemoveFriendAccept()
    : m_user(QXUser::createFromFMS({}))
{
}

void QXPopUpRemoveFriendAccept::accept()
{
    // The popup hides only if the request has left; otherwise it stays open for another try.
    if (QX::app().connector().removeFriend(user()->id(), reply::comesBack(this)))
        hide();
}

#include "moc_QXPopUpRemoveFriendAccept.cpp"
