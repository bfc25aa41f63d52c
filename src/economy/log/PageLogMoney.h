#pragma once

#include "economy/log/ActionLogPage.h"

/// The log of coins: the five balances after each action, the action, and the change of coins and of fame.
class PageLogMoney : public ActionLogPage
{
public:
    explicit PageLogMoney(QXUserPtr user);

    static ActionTable getReplacer();

protected:
    void drawFields(LogLine &line, const QStringList &fields) const override;
};
