/*
 * Makes the static `BidiIsolation::isolated` callable from QML, with nothing added.
 */
#include "ui/labels/OutsideText.h"

#include "utils/BidiIsolation.h"

QString OutsideText::isolated(const QString &text)
{
    return BidiIsolation::isolated(text);
}

#include "moc_OutsideText.cpp"
