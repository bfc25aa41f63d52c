/*
 * Builds the line about a ban and opens the popup that leads out of it.
 */
#include "chat/panel/QXChatBanInfo.h"

#include "community/ban/QXPopupOutBan.h"
#include "core/QX.h"
#include "core/user/QXUser.h"
#include "ui/popup/QXPopuper.h"
#include "utils/Str.h"
#include "utils/WordUtils.h"

#include <cmath>

QString QXChatBanInfo::getBanText(int seconds, QXUser *banningUser)
{
    // Rounds up, so 61 seconds read as 2 minutes and 1 second as 1. Dividing by 60.0 keeps the
    // fraction that this needs.
    const int minutes = static_cast<int>(std::ceil(seconds / 60.0));
    const QString duration = WordUtils::getFullCorrectWord(minutes, WordUtils::minuteForms());
    return Str::getBase(banningUser ? "ban_you_for"_key : "somebody_ban_you_for"_key) + u' ' + duration;
}

void QXChatBanInfo::showOutBan()
{
    QX::app().popuper().open<QXPopupOutBan>();
}

#include "moc_QXChatBanInfo.cpp"
