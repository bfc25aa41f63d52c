#pragma once

#include "platform/Clock.h"
#include "platform/Platform.h"

#include <QString>

#include <map>
#include <optional>

/// A map that forgets: every `maxTime` it drops the values that were last stored more than `maxTime` ago.
template <typename T>
class QueueHash
{
public:
    explicit QueueHash(Clock::Duration maxTime = std::chrono::seconds(60))
        : m_sweep(m_clock.every(maxTime, [this, maxTime] { dropStoredBefore(m_clock.elapsed() - maxTime); }))
    {
    }
    Q_DISABLE_COPY_MOVE(QueueHash)
    ~QueueHash() = default;

    void addItem(const QString &key, T value) { m_items[key] = {std::move(value), m_clock.elapsed()}; }
    void removeItem(const QString &key) { m_items.erase(key); }

    /// Reading a value does not prolong its stay.
    std::optional<T> getItem(const QString &key) const
    {
        const auto found = m_items.find(key);
        return found == m_items.end() ? std::nullopt : std::optional(found->second.value);
    }

private:
    struct Item {
        T value;
        Clock::Duration storedAt{};
    };

    void dropStoredBefore(Clock::Duration limit)
    {
        std::erase_if(m_items, [limit](const auto &entry) { return entry.second.storedAt < limit; });
    }

    Clock &m_clock = Platform::current().clock();
    std::map<QString, Item> m_items;
    TimerHandle m_sweep;
};
