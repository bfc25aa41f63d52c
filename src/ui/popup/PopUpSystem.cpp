/*
 * Takes the text at construction, so it is set before `created` runs.
 */
#include "ui/popup/PopUpSystem.h"

PopUpSystem::PopUpSystem(const QString &text)
{
    setText(text);
}

#include "moc_PopUpSystem.cpp"
