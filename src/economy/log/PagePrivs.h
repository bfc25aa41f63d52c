#pragma once

#include "economy/log/LogPage.h"

/// The private messages that a user wrote and received, drawn as in the chat and fetched at every display.
class PagePrivs : public LogPage
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pages are built by their popup")
    /// The log stands in an orange frame.
    OBSERVABLE(bool, bg, setBg)
    Q_PROPERTY(bool canClear READ canClear CONSTANT)

public:
    explicit PagePrivs(QXUserPtr user);

    /// The server clears nobody's log but the caller's.
    bool canClear() const;
    Q_INVOKABLE static void askToClear();

protected:
    void addedToDisplay() override { fetch(); }
    bool counts(const QString &line) const override { return isContainUID(line); }
    QStringList idsIn(const QString &line) const override;
    std::vector<RichParagraph> draw(const Value &userRecords) const override;

private:
    bool isContainUID(const QString &line) const { return !idsIn(line).isEmpty(); }
};
