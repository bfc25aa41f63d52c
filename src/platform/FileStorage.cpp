/*
 * Loads a store as one whole file and saves it through QSaveFile, so that a failed save leaves the
 * former content in place.
 */
#include "platform/FileStorage.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

QString FileStorage::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

FileStorage::FileStorage(QString folder)
    : m_folder(std::move(folder))
{
}

std::optional<QByteArray> FileStorage::load(const QString &name)
{
    QFile file(pathOf(name));
    // A store that was never saved loads as empty bytes; nullopt is for a file that exists but
    // cannot be opened.
    if (!file.exists())
        return QByteArray();
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool FileStorage::save(const QString &name, const QByteArray &bytes)
{
    QSaveFile file(pathOf(name));
    // Permissions are narrowed before the first byte is written, and without `commit` QSaveFile
    // discards what was written.
    return QDir().mkpath(QFileInfo(file.fileName()).path()) && file.open(QIODevice::WriteOnly)
           && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) && file.write(bytes) == bytes.size()
           && file.commit();
}

QString FileStorage::pathOf(const QString &name) const
{
    return u"%1/%2.json"_s.arg(m_folder, name);
}
