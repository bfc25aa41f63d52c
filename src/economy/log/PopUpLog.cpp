/*
 * Builds the log page that a tab name asks for and hands it the popup's user.
 */
#include "economy/log/PopUpLog.h"

#include "economy/log/PageLogLogin.h"
#include "economy/log/PageLogMoney.h"
#include "economy/log/PageLogReals.h"
#include "economy/log/PageLogRealsOut.h"
#include "platform/Shared.h"

using namespace Qt::StringLiterals;

PopUpLog::PopUpLog()
    : PagedPopup(u"money"_s)
{
}

std::shared_ptr<PopupPage> PopUpLog::makePage(const QString &tab)
{
    if (tab == u"money")
        return makeShared<PageLogMoney>(user());
    if (tab == u"reals")
        return makeShared<PageLogReals>(user());
    if (tab == u"realsOut")
        return makeShared<PageLogRealsOut>(user());
    if (tab == u"logins")
        return makeShared<PageLogLogin>(user());
    // The names are compared exactly, and any other gets no page, so a further tab needs its own
    // branch above.
    return nullptr;
}

#include "moc_PopUpLog.cpp"
