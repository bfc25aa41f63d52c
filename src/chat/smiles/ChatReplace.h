#pragma once

#include <QRegularExpression>
#include <QStringList>

/// One rule of the ChatReplacer: the ways of typing an emoticon, and the token that stands for them all.
class ChatReplace
{
public:
    /// The forms are literal texts; where two begin at the same place, the earlier one is taken.
    ChatReplace(QStringList forms, QString rep);

    QString replace(QString text) const;

private:
    QRegularExpression m_regExp;
    QString m_rep;
};
