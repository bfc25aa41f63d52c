/*
 * Asks for a user's presents at each display, passing the id that the request for one's own
 * presents goes without.
 */
#include "economy/present/PageUserPresents.h"

#include "core/QX.h"
#include "core/translator/QXTranslator.h"

PageUserPresents::PageUserPresents(QXUserPtr user)
    : m_user(std::move(user))
{
}

void PageUserPresents::addedToDisplay()
{
    QX::app().connector().call("getPresents", reply::ifAlive(this, &PageUserPresents::onGetPresents), m_user->id());
}

#include "moc_PageUserPresents.cpp"
