/*
 * Starts with a placeholder user, so that `recipient` can dereference one before `setUser`.
 */
#include "profile/mail/QXPopUpWriteMail.h"

#include "rtmp/Value.h"

QXPopUpWriteMail::QXPopUpWriteMail()
    : m_user(QXUser::createFromFMS({}))
{
    setPriority(2);
}

#include "moc_QXPopUpWriteMail.cpp"
