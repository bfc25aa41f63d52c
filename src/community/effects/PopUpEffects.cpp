/*
 * Draws up the list of effects once, when the popup is created, and hands the chosen one to the
 * purchase popup together with the same user.
 */
#include "community/effects/PopUpEffects.h"

#include "community/effects/EffectsTable.h"
#include "community/effects/PopUpBuyEffect.h"
#include "core/QX.h"
#include "core/user/QXUserMe.h"
#include "ui/popup/QXPopuper.h"

#include <algorithm>

void PopUpEffects::created()
{
    const QX &app = QX::app();
    const QString myId = app.me().id();
    const bool mayCastAll = app.me().admin() || app.isSherif(myId) || app.isPermModerator(myId);

    m_meEffects = app.effectsTable().hash().values();
    m_meEffects.removeIf([mayCastAll](const EffectSlot *effect) { return effect->onlyModer() && !mayCastAll; });
    // A stable sort leaves equal prices in the order of the map's keys: 30, 10, 10 puts the two
    // tens first, ordered by id.
    std::ranges::stable_sort(m_meEffects, {}, &EffectSlot::price);
}

void PopUpEffects::choose(EffectSlot *effect)
{
    const auto purchase = makeShared<PopUpBuyEffect>();
    purchase->setUser(user());
    purchase->setEffect(effect);
    hide();
    QX::app().popuper().show(purchase);
}

#include "moc_PopUpEffects.cpp"
