/*
 * Escapes the typed forms, so that the bracket in ":)" is matched literally, and joins them into
 * one pattern for a single pass.
 */
#include "chat/smiles/ChatReplace.h"

ChatReplace::ChatReplace(QStringList forms, QString rep)
    : m_rep(std::move(rep))
{
    for (QString &form : forms)
        form = QRegularExpression::escape(form);
    m_regExp.setPattern(forms.join(u'|'));
}

QString ChatReplace::replace(QString text) const
{
    return text.replace(m_regExp, m_rep);
}
