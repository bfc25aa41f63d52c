#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <functional>
#include <vector>

/// What the fuzzers share: they make their own seeds, and write them into the first corpus folder on the command line
/// while it holds nothing, before libFuzzer reads it.
namespace fuzz {

inline void plantSeeds(int argc, char **argv, const std::function<std::vector<QByteArray>()> &makeSeeds)
{
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '-')
            continue;
        const QDir folder(QString::fromLocal8Bit(argv[i]));
        if (!folder.exists() || !folder.isEmpty())
            return;
        for (const QByteArray &seed : makeSeeds()) {
            QFile file(
                folder.filePath(QString::fromLatin1(QCryptographicHash::hash(seed, QCryptographicHash::Sha1).toHex())));
            if (file.open(QIODevice::WriteOnly))
                file.write(seed);
        }
        return;
    }
}

} // namespace fuzz
