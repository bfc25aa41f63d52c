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

    QList<EffectSlot *> offered = app.effectsTable().hash().values();
    offered.removeIf([mayCastAll](const EffectSlot *effect) { return effect->onlyModer() && !mayCastAll; });
    std::ranges::stable_sort(offered, {}, &EffectSlot::price);
    setMeEffects(offered);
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
