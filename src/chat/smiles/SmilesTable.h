#pragma once

#include <QHash>
#include <QString>

/// The emoticons, which travel through the chat as codes between stars ("*smile*").
class SmilesTable
{
public:
    SmilesTable();

    /// From a code, in its exact letter case, to the name of its picture in Assets.
    const QHash<QString, QString> &hash() const { return m_hash; }

private:
    QHash<QString, QString> m_hash;
};
