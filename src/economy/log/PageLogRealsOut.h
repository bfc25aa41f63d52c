#pragma once

#include "economy/log/ActionLogPage.h"

/// The log of payouts, whose entries are free text.
class PageLogRealsOut : public ActionLogPage
{
public:
    explicit PageLogRealsOut(QXUserPtr user);

protected:
    void drawFields(LogLine &line, const QStringList &fields) const override;
};
