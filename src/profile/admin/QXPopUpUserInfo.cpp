/*
 * Asks the server for a user's record when the popup is created, and shows it as a text listing
 * together with its owner, if one is named.
 */
#include "profile/admin/QXPopUpUserInfo.h"

#include "core/QX.h"
#include "core/translator/QXTranslator.h"
#include "profile/admin/RecordText.h"

void QXPopUpUserInfo::created()
{
    QX::app().connector().call("getUserInfo", reply::keep(this, &QXPopUpUserInfo::onGetUserInfo), userId());
}

void QXPopUpUserInfo::onGetUserInfo(const Value &result)
{
    // Loading ends before the result is judged, so a refusal doesn't leave the popup waiting.
    setLoading(false);
    if (!result.toBool()) {
        QX::app().showNoAdmin();
        return;
    }
    setInfoTxt(RecordText::listing(result["user"]));
    if (const Value owner = result["owner"]; owner.toBool())
        setOwnerUser(QXUser::createFromFMS(owner));
}

#include "moc_QXPopUpUserInfo.cpp"
