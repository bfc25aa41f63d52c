#include "chat/menu/QXActionMenuItem.h"

#include "utils/Str.h"

QXActionMenuItem::QXActionMenuItem(TextKey titleKey)
    : m_titleKey(std::move(titleKey))
{
}

QString QXActionMenuItem::title() const
{
    return Str::getBase(m_titleKey);
}

#include "moc_QXActionMenuItem.cpp"
