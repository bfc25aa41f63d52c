/*
 * Builds the same private-message page for the popup's user, whatever tab is asked for.
 */
#include "economy/log/PopUpPrivs.h"

#include "economy/log/PagePrivs.h"
#include "platform/Shared.h"

using namespace Qt::StringLiterals;

PopUpPrivs::PopUpPrivs()
    : PagedPopup(u"privs"_s)
{
}

std::shared_ptr<PopupPage> PopUpPrivs::makePage(const QString & /*tab*/)
{
    return makeShared<PagePrivs>(user());
}

#include "moc_PopUpPrivs.cpp"
