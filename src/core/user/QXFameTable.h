#pragma once

#include "core/user/QXFameSlot.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <array>

class Value;

/// The 13 fame levels, with the thresholds that the server sends at start-up.
class QXFameTable : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the application")

public:
    static constexpr int levelCount = 13;

    QXFameTable();

    /// Levels that a short list does not reach keep their thresholds.
    void importFromFMS(const Value &thresholds);

    const QXFameSlot &lastSlot() const { return m_table.back(); }
    /// The first slot whose threshold lies above the fame, or else the last.
    const QXFameSlot &getSlotByFame(int fame) const;
    Q_INVOKABLE int getLevel(int fame) const { return getSlotByFame(fame).level + 1; }
    Q_INVOKABLE QString getIconByFame(int fame) const { return getSlotByFame(fame).icon; }
    Q_INVOKABLE int getNextFame(int fame) const { return getSlotByFame(fame).count; }
    /// How far the fame has come from its level's start to the next level; 0 beyond the last threshold.
    Q_INVOKABLE double getRate(int fame) const;
    /// By how many levels the fame exceeds that of the signed-in user.
    int getLevelDiff(int fame) const;

private:
    std::array<QXFameSlot, levelCount> m_table;
};
