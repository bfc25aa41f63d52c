#include "community/effects/EffectSlot.h"

#include "moc_EffectSlot.cpp"
