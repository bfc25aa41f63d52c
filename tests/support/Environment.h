#pragma once

#include <QProcessEnvironment>
#include <QStringList>

/// The environment that a test starts a program in: its own, with each `NAME=VALUE` set and each bare `NAME` removed.
inline QProcessEnvironment environmentWith(const QStringList &changes)
{
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const QString &entry : changes) {
        if (entry.contains(u'='))
            variables.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
        else
            variables.remove(entry);
    }
    return variables;
}
