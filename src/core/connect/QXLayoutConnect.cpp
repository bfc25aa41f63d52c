/*
 * Chooses the title's text key by comparing the instance name with the two known ones; other names
 * give a null string.
 */
#include "core/connect/QXLayoutConnect.h"

#include "core/connect/ServerInstId.h"
#include "utils/Str.h"

QString QXLayoutConnect::getInstanceTitle(const QString &instance)
{
    if (instance == ServerInstId::gen1)
        return Str::direct("enter_in_new_chat"_key);
    if (instance == ServerInstId::gen2)
        return Str::direct("enter_in_old_chat"_key);
    return {};
}

#include "moc_QXLayoutConnect.cpp"
