#pragma once

#include <QByteArray>
#include <QString>

/// The three steps that give the signed-in user a new photo: read the file, post it to the account site, and tell the
/// chat server the result.
class PhotoUpload
{
public:
    PhotoUpload();

    const QString &photoID() const { return m_photoID; }

    /// False, and nothing to upload, when the file cannot be read.
    bool load(const QString &path);
    /// Does nothing before a file is loaded. The site's answer, or its failure, is not acted upon.
    void upload(const QString &signature) const;
    /// `result` is the new photo, or "error" for one that was too big.
    static void finish(const QString &result);

private:
    QString m_photoID;
    QByteArray m_bytes;
};
