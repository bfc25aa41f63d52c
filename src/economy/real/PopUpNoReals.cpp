/*
 * Opens the hub of the reals through the application's popuper.
 */
#include "economy/real/PopUpNoReals.h"

#include "core/QX.h"
#include "economy/real/PopUpBuyReal.h"
#include "ui/popup/QXPopuper.h"

void PopUpNoReals::openHub()
{
    QX::app().popuper().open<PopUpBuyReal>();
}

#include "moc_PopUpNoReals.cpp"
