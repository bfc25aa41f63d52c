/*
 * Asks the server to reveal an anonymous user and, when the reply names both the user and the
 * account behind them, opens a second popup with the two.
 */
#include "profile/info/PopUpShowAnonim.h"

#include "core/QX.h"
#include "core/translator/QXTranslator.h"
#include "profile/info/PopUpUserAnonimInfo.h"
#include "ui/popup/QXPopuper.h"

using namespace reply;

void PopUpShowAnonim::reveal()
{
    const Handler onShowAnonim{
        {1, noCoins},
        {otherwise, keep(this, &PopUpShowAnonim::onRevealed)},
        {lost, comesBack(this)},
    };
    // The popup hides as soon as the request is out, without waiting for the reply. If nothing was
    // sent, it stays open.
    const bool isSent = QX::app().connector().call("showAnonim", onShowAnonim, user()->id());
    if (isSent)
        hide();
}

void PopUpShowAnonim::onRevealed(const Value &result)
{
    // Both records are needed. Without either, no result is shown and the user stays anonymous.
    if (!result["user"].isRecord() || !result["baseUser"].isRecord())
        return;
    const auto info = makeShared<PopUpUserAnonimInfo>();
    info->setUser(QXUser::createFromFMS(result["user"]));
    info->setBaseUser(QXUser::createFromFMS(result["baseUser"]));
    QX::app().popuper().show(info);
    user()->setIsAnonim(false);
}

#include "moc_PopUpShowAnonim.cpp"
