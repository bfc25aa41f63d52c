#include "tv/shell/PopUpNeedYourVote.h"

#include "platform/Device.h"
#include "platform/Platform.h"
#include "utils/Str.h"

#include <QUrl>

using namespace Qt::StringLiterals;

void PopUpNeedYourVote::vote()
{
    hide();
    Platform::current().device().openAddress(QUrl(u"market://details?id="_s + Str::getBase("market_id"_key)));
}

#include "moc_PopUpNeedYourVote.cpp"
