/*
 * Serves pictures by id from a cache and fetches the others in batches. loadPrev queues a callback
 * under its id, and a tick sends the queued ids that are not yet out as one call with a fresh key.
 * onBatch finds the ids again by that key, and deliver caches each picture and runs its callbacks.
 * Requests for an id that is already out just join its queue.
 */
#include "core/preview/PrevLoader.h"

#include "core/QX.h"
#include "core/translator/QXTranslator.h"
#include "platform/Platform.h"
#include "ui/Assets.h"

#include <QBuffer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr auto tickPeriod = 2s;
constexpr auto previewLifetime = 2min;
constexpr auto emblemLifetime = 10min;

QByteArray builtInEmblem()
{
    QBuffer png;
    Assets::image(u"fanclublogo"_s).save(&png, "PNG");
    return png.data();
}

} // namespace

PrevLoader::PrevLoader(Kind kind)
    : m_kind(kind)
    , m_tick(Platform::current().clock().every(tickPeriod, [this] { tick(); }))
{
}

void PrevLoader::loadPrev(const QString &id, const Callback &callback)
{
    if (m_cache.contains(id)) {
        (*callback)(m_cache.value(id).image);
        return;
    }
    m_queue[id].append(callback);
    // The callback must be queued before this, because the tick collects its ids from the queue.
    if (isLegions())
        tick();
}

void PrevLoader::stopLoadPrev(const QString &id, const Callback &callback)
{
    // For an unknown id this creates an empty list, which the check below removes again.
    QList<Callback> &waiting = m_queue[id];
    waiting.removeOne(callback);
    if (waiting.isEmpty())
        m_queue.remove(id);
}

void PrevLoader::updateCahe(const QString &id, const QByteArray &image)
{
    m_cache.insert(id, {Platform::current().clock().elapsed(), image});
}

void PrevLoader::tick()
{
    dropStalePictures();
    requestWaitingIds();
}

void PrevLoader::dropStalePictures()
{
    // A preview stored at 60 s is stale once the clock passes 180 s; until a tick then drops it,
    // loadPrev still serves it.
    const auto oldest = Platform::current().clock().elapsed() - (isLegions() ? emblemLifetime : previewLifetime);
    m_cache.removeIf([oldest](QHash<QString, PrevCache>::iterator entry) { return entry->time < oldest; });
}

void PrevLoader::requestWaitingIds()
{
    QStringList ids = m_queue.keys();
    ids.removeIf([this](const QString &id) { return m_waitesHash.contains(id); });
    if (ids.isEmpty())
        return;

    const int key = m_lastKey++;
    m_waites.insert(key, ids);
    m_waitesHash.unite({ids.cbegin(), ids.cend()});
    QX::app().connector().call(isLegions() ? u"getEmblems"_s : u"getPrevs"_s,
                               reply::ifAlive(this, &PrevLoader::onBatch),
                               Value::list(ValueList(ids.cbegin(), ids.cend())), key);
}

void PrevLoader::onBatch(const Value &result)
{
    // Whatever is no number would read as 0, the key of the first batch.
    const Value key = result["key"];
    if (!key.isNumber())
        return;

    const QStringList ids = m_waites.take(key.toInt());
    // Pictures are matched to ids by position, so the reply must keep the order of the request.
    for (qsizetype position = 0; position < ids.size(); ++position)
        deliver(ids[position], result["list"][position].toBytes());
}

void PrevLoader::deliver(const QString &id, QByteArray image)
{
    if (image.isEmpty() && isLegions())
        image = builtInEmblem();
    // A missing preview is not cached, so the next loadPrev asks the server again.
    if (!image.isEmpty())
        updateCahe(id, image);

    // The id leaves both tables before any callback runs, so a callback may call loadPrev for the
    // same id without changing the list being walked.
    m_waitesHash.remove(id);
    for (const Callback &callback : m_queue.take(id))
        (*callback)(image);
}
