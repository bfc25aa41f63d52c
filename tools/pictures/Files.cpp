/*
 * Moves whole text files in and out as UTF-8, turning a failed open, write or commit into a
 * Failure with the path and the reason.
 */
#include "Files.h"

#include "Failure.h"

#include <QFile>
#include <QSaveFile>

using namespace Qt::StringLiterals;

QString Files::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Failure(u"cannot read %1: %2"_s.arg(path, file.errorString()));
    return QString::fromUtf8(file.readAll());
}

void Files::write(const QString &path, const QString &text)
{
    // Written aside and swapped in by commit(), so a failure leaves the former file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        throw Failure(u"cannot write %1: %2"_s.arg(path, file.errorString()));
}
