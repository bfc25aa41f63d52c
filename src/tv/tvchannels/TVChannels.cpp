/*
 * Keeps the table of channels, fed by two sources. Records from the server are merged into it and
 * announced by `imported`, while an XML document first empties it and then fills it again. Both go
 * through `findOrAdd`, which creates a channel on first sight and enforces the limit. Lookups hand
 * out plain pointers, so ownership stays with the shared pointers held here.
 */
#include "tv/tvchannels/TVChannels.h"

#include "platform/Shared.h"
#include "rtmp/Value.h"
#include "utils/WordUtils.h"

#include <QXmlStreamReader>

namespace {

/// Reads the element that the reader stands at. The title is its second child, whatever that is called.
void readChannel(QXmlStreamReader &xml, TVChannel &channel)
{
    channel.setHq(Value(xml.attributes().value("hq").toString()).toBool());
    // An earlier listing of the same channel may have filled these, and this one may lack either
    // child.
    channel.setUrl({});
    channel.setTitle({});
    for (int position = 0; xml.readNextStartElement(); ++position) {
        const bool isStream = xml.name() == u"stream";
        // Reads up to the child's own end tag, nested text included, so the next turn of the loop
        // starts at the following sibling.
        const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        if (isStream)
            channel.setUrl(WordUtils::label(text));
        if (position == 1)
            channel.setTitle(WordUtils::label(text));
    }
}

} // namespace

TVChannel *TVChannels::getChannel(const QString &id) const
{
    return m_channels.value(id).get();
}

QString TVChannels::getTitle(const QString &id) const
{
    const TVChannel *channel = getChannel(id);
    return channel ? channel->title() : QString();
}

QString TVChannels::getPID(const QString &id) const
{
    const TVChannel *channel = getChannel(id);
    return channel ? channel->pid() : QString();
}

bool TVChannels::isWowza(const QString &id) const
{
    const TVChannel *channel = getChannel(id);
    return channel && channel->wowza();
}

void TVChannels::importFMS(const Value &records)
{
    for (const Value::Entry &entry : records.entries()) {
        if (TVChannel *channel = findOrAdd(entry.key))
            channel->importFMS(entry.value);
    }
    Q_EMIT imported();
}

void TVChannels::importXML(const QByteArray &document)
{
    // Parks the old channels instead of freeing them, since views hold plain pointers. This comes
    // before parsing, so a document without a root element leaves the table empty.
    m_replaced += std::exchange(m_channels, {}).values();
    QXmlStreamReader xml(document);
    if (!xml.readNextStartElement())
        return;
    while (xml.readNextStartElement()) {
        // A channel is listed once for each quality, and the high one wins.
        TVChannel *channel = findOrAdd(xml.attributes().value("id").toString());
        // Skipping still has to consume the element, or the loop would descend into its children.
        if (!channel || channel->hq())
            xml.skipCurrentElement();
        else
            readChannel(xml, *channel);
    }
}

void TVChannels::onLoad(const std::optional<QByteArray> &body)
{
    if (body)
        importXML(*body);
}

TVChannel *TVChannels::findOrAdd(const QString &givenId)
{
    const QString id = WordUtils::label(givenId);
    if (const auto known = m_channels.constFind(id); known != m_channels.cend())
        return known->get();
    // Checked only after the lookup, so a full table still updates the channels it knows.
    if (m_channels.size() >= maxChannels)
        return nullptr;
    auto channel = makeShared<TVChannel>();
    channel->setId(id);
    return m_channels.insert(id, channel)->get();
}

#include "moc_TVChannels.cpp"
