#include "platform/LocalStore.h"

#include "platform/Bundles.h"
#include "platform/Platform.h"
#include "platform/Storage.h"

#include <QJsonDocument>

namespace {
QString message(const TextKey &key)
{
    return Platform::current().bundles().textOrKey(key);
}
} // namespace

LocalStore::LocalStore(QString name)
    : m_name(std::move(name))
{
    const std::optional<QByteArray> bytes = Platform::current().storage().load(m_name);
    if (!bytes) {
        m_isReadable = false;
        m_errorString = message("store_cannot_be_read"_key);
        return;
    }
    const QJsonDocument document = QJsonDocument::fromJson(*bytes);
    m_values = document.object();
    if (!bytes->isEmpty() && !document.isObject())
        m_errorString = message(save() ? "store_was_damaged"_key : "store_cannot_be_written"_key);
}

void LocalStore::setValue(const QString &key, const QJsonValue &value)
{
    m_values.insert(key, value);
    // Writing a store that could not be read would lose its other keys.
    if (m_isReadable && !save())
        m_errorString = message("store_cannot_be_written"_key);
}

bool LocalStore::save() const
{
    return Platform::current().storage().save(m_name, QJsonDocument(m_values).toJson());
}
