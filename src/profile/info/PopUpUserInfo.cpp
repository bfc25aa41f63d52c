/*
 * Shows another user and refreshes them from the server. The opener sets the user first; created
 * then asks for the record by that user's id, and onGetUser writes the reply into the same object,
 * so whoever holds it sees the new values.
 */
#include "profile/info/PopUpUserInfo.h"

#include "core/PreloaderConfig.h"
#include "core/QX.h"
#include "core/translator/QXTranslator.h"
#include "economy/present/PageUserPresents.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Platform.h"
#include "platform/Shared.h"

using namespace Qt::StringLiterals;

PopUpUserInfo::PopUpUserInfo()
    : PagedPopup(u"presents"_s)
{
    // A user made from an empty record stands in until the opener sets the real one, as the
    // methods here use user() without a null test.
    setUser(QXUser::createFromFMS({}));
}

void PopUpUserInfo::openHostPage() const
{
    // For the id 42 the address ends in "#userid=42". Browsers keep a fragment to themselves, so
    // it is for the page's own script to read.
    const QString fragment = QString::fromLatin1(Http::encode({{u"userid"_s, user()->id()}}));
    Platform::current().device().openAddress(QUrl(QX::app().preloaderConfig().hostPageUrl + u'#' + fragment));
}

void PopUpUserInfo::created()
{
    QX::app().connector().call("getUser", reply::ifAlive(this, &PopUpUserInfo::onGetUser), user()->id());
}

std::shared_ptr<PopupPage> PopUpUserInfo::makePage(const QString & /*tab*/)
{
    // Every tab name gives the same page, since this popup has only one.
    return makeShared<PageUserPresents>(user());
}

void PopUpUserInfo::onGetUser(const Value &result)
{
    if (const Value record = result["user"]; record.isRecord())
        user()->importFromFMS(record);
}

#include "moc_PopUpUserInfo.cpp"
