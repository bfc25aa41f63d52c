/*
 * Filters the window's events until the first mouse press or touch, then decides whether that
 * press goes through.
 */
#include "tv/shell/FirstClickHandler.h"

#include "core/QX.h"
#include "core/QXConfig.h"
#include "core/user/QXUserMe.h"
#include "tv/shell/PopUpStart.h"
#include "ui/popup/QXPopuper.h"

#include <QEvent>

bool FirstClickHandler::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::TouchBegin)
        return false;
    // Removed before the decision, so later presses are not examined whichever way it goes.
    watched->removeEventFilter(this);

    QX &app = QX::app();
    if (app.me().acceptOffer() > 0 || app.config().noOfferAccept())
        return false;
    app.popuper().open<PopUpStart>();
    return true;
}
