#include "economy/present/QXPresentSlot.h"

#include "moc_QXPresentSlot.cpp"
