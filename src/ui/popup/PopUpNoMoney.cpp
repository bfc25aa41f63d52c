/*
 * Takes the description at construction, so it is set before `created` runs.
 */
#include "ui/popup/PopUpNoMoney.h"

PopUpNoMoney::PopUpNoMoney(const QString &descr)
{
    setDescr(descr);
}

#include "moc_PopUpNoMoney.cpp"
