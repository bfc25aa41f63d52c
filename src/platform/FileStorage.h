#pragma once

#include "platform/Storage.h"

/// Keeps each store in a file that only its owner can read, below one folder.
class FileStorage final : public Storage
{
public:
    /// The application's folder below the user's XDG data folder.
    static QString defaultFolder();

    explicit FileStorage(QString folder = defaultFolder());

    std::optional<QByteArray> load(const QString &name) override;
    bool save(const QString &name, const QByteArray &bytes) override;

private:
    QString pathOf(const QString &name) const;

    QString m_folder;
};
