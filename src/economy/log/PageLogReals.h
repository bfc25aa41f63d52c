#pragma once

#include "economy/log/ActionLogPage.h"

/// The log of reals: each action, its change, and the balance after it.
class PageLogReals : public ActionLogPage
{
public:
    explicit PageLogReals(QXUserPtr user);

    static ActionTable getReplacer();

protected:
    void drawFields(LogLine &line, const QStringList &fields) const override;
};
