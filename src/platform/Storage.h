#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// Where the local stores keep their bytes between runs.
class Storage
{
public:
    virtual ~Storage() = default;

    /// Empty for a name that was never saved; nothing when the bytes cannot be read.
    virtual std::optional<QByteArray> load(const QString &name) = 0;
    /// Replaces the bytes as a whole, or fails and leaves them as they were.
    [[nodiscard]] virtual bool save(const QString &name, const QByteArray &bytes) = 0;
};
