#pragma once

#include <QJsonObject>

/// A small key-value store that survives the run, opened by name. It is opened where it is needed and not kept.
class LocalStore
{
public:
    /// A damaged store is emptied, so that it is reported once and not at every start.
    explicit LocalStore(QString name);

    /// Undefined for a missing key.
    QJsonValue value(const QString &key) const { return m_values.value(key); }
    /// Writes the store at once.
    void setValue(const QString &key, const QJsonValue &value);

    bool hasError() const { return !m_errorString.isEmpty(); }
    /// What went wrong in opening or writing, in the user's language.
    const QString &errorString() const { return m_errorString; }

private:
    bool save() const;

    QString m_name;
    QJsonObject m_values;
    QString m_errorString;
    bool m_isReadable = true;
};
