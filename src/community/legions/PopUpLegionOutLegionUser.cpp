#include "community/legions/PopUpLegionOutLegionUser.h"

#include "core/QX.h"
#include "core/translator/QXTranslator.h"

using namespace reply;

void PopUpLegionOutLegionUser::expel()
{
    const Handler onOutLegionUser{
        {1, text("tax_gang_is_not_exist"_key)},
        {2, text("you_arent_owner_of_studio"_key)},
        {lost, comesBack(this)},
    };
    const bool isSent = QX::app().connector().call("outLegionUser", onOutLegionUser, user()->id());
    if (isSent)
        hide();
}

#include "moc_PopUpLegionOutLegionUser.cpp"
