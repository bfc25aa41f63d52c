#pragma once

#include "economy/log/ActionTable.h"
#include "economy/log/LogLine.h"
#include "economy/log/LogPage.h"

/// A log of dated entries that may name an action and refer to users. It is fetched once. A kind of it is a table of
/// actions and the drawing of the fields after the time stamp.
class ActionLogPage : public LogPage
{
protected:
    ActionLogPage(QXUserPtr user, QString logType, ActionTable replacer,
                  LogLine::NickSpacing spacing = LogLine::NickSpacing::Wide);

    /// There may be fewer fields than the kind expects, or none.
    virtual void drawFields(LogLine &line, const QStringList &fields) const = 0;

    void created() override { fetch(); }
    QStringList idsIn(const QString &line) const override;

private:
    std::vector<RichParagraph> draw(const Value &userRecords) const override;
    RichParagraph drawLine(const QString &text, const LogLine::Users &users) const;

    ActionTable m_replacer;
    LogLine::NickSpacing m_spacing;
};
