/*
 * Opens the rules popup through the application's popuper, without needing an instance.
 */
#include "community/king/CrownRules.h"

#include "community/king/QXPopUpQueenRulers.h"
#include "core/QX.h"
#include "ui/popup/QXPopuper.h"

void CrownRules::show()
{
    QX::app().popuper().open<QXPopUpQueenRulers>();
}

#include "moc_CrownRules.cpp"
