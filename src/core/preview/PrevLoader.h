#pragma once

#include "core/preview/PrevCache.h"
#include "platform/Clock.h"

#include <QHash>
#include <QObject>
#include <QSet>

#include <functional>
#include <memory>

class Value;

/// Fetches small pictures by id from the chat server, in batches, and keeps them for a while. Previews are gathered
/// until the next tick; the emblems of legions are asked for at once, and a legion without one gets the built-in one.
class PrevLoader : public QObject
{
public:
    enum class Kind { Previews, Emblems };
    /// Gets no bytes for a preview that the server lacks. Shared, so that it can be told apart when it is withdrawn.
    using Callback = std::shared_ptr<std::function<void(const QByteArray &image)>>;

    explicit PrevLoader(Kind kind);

    bool isLegions() const { return m_kind == Kind::Emblems; }

    /// Calls back once; for a cached picture, before it returns.
    void loadPrev(const QString &id, const Callback &callback);
    /// Withdraws the callback, but not a request that is already out.
    void stopLoadPrev(const QString &id, const Callback &callback);
    void updateCahe(const QString &id, const QByteArray &image);

private:
    void tick();
    void dropStalePictures();
    void requestWaitingIds();
    void onBatch(const Value &result);
    void deliver(const QString &id, QByteArray image);

    Kind m_kind;
    QHash<QString, PrevCache> m_cache;
    QHash<QString, QList<Callback>> m_queue;
    /// The batches that are out, by key, and all the ids in them.
    QHash<int, QStringList> m_waites;
    QSet<QString> m_waitesHash;
    int m_lastKey = 0;
    TimerHandle m_tick;
};
