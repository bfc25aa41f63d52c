#pragma once

#include "economy/log/ActionLogPage.h"

/// The log of sign-ins, which marks those made as somebody's clone.
class PageLogLogin : public ActionLogPage
{
public:
    explicit PageLogLogin(QXUserPtr user);

    static ActionTable getReplacer();

protected:
    QStringList idsIn(const QString &line) const override;
    void drawFields(LogLine &line, const QStringList &fields) const override;
};
