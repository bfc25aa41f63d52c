/*
 * Makes a menu row from a title key and looks up its text whenever the title is read.
 */
#include "chat/menu/QXActionMenuItem.h"

#include "utils/Str.h"

QXActionMenuItem::QXActionMenuItem(TextKey titleKey, std::optional<QXAction> action)
    : m_titleKey(std::move(titleKey))
    , m_action(action)
{
}

QString QXActionMenuItem::title() const
{
    return Str::getBase(m_titleKey);
}

#include "moc_QXActionMenuItem.cpp"
