#pragma once

/// For tests that check the sources against a list that is kept elsewhere.

#include <QDirIterator>
#include <QRegularExpression>

inline QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// The last group of each match, sorted.
inline QStringList matchesIn(const QString &text, const QRegularExpression &pattern)
{
    QStringList found;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        found << match.captured(match.lastCapturedIndex());
    found.sort();
    return found;
}

/// All of the client's C++ and QML in one text, without its comment lines.
inline QString clientSources()
{
    QString sources;
    QDirIterator files(VORLANO_SOURCE_DIR "/src", {"*.h", "*.cpp", "*.qml"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        sources += QString::fromUtf8(contentsOf(files.next()));
    return sources.remove(QRegularExpression(R"(^\s*//.*$)", QRegularExpression::MultilineOption));
}
