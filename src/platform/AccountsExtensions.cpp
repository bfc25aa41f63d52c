#include "platform/AccountsExtensions.h"

#include "moc_AccountsExtensions.cpp"
