#include "tv/tvchannels/TVChannels.h"

#include "platform/Shared.h"
#include "rtmp/Value.h"

#include <QXmlStreamReader>

namespace {

/// Reads the element that the reader stands at. The title is its second child, whatever that is called.
void readChannel(QXmlStreamReader &xml, TVChannel &channel)
{
    channel.setHq(Value(xml.attributes().value("hq").toString()).toBool());
    channel.setUrl({});
    channel.setTitle({});
    for (int position = 0; xml.readNextStartElement(); ++position) {
        const bool isStream = xml.name() == u"stream";
        const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        if (isStream)
            channel.setUrl(text);
        if (position == 1)
            channel.setTitle(text);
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
    for (const Value::Entry &entry : records.entries())
        findOrAdd(entry.key).importFMS(entry.value);
    Q_EMIT imported();
}

void TVChannels::importXML(const QByteArray &document)
{
    m_replaced += std::exchange(m_channels, {}).values();
    QXmlStreamReader xml(document);
    if (!xml.readNextStartElement())
        return;
    while (xml.readNextStartElement()) {
        // A channel is listed once for each quality, and the high one wins.
        if (TVChannel &channel = findOrAdd(xml.attributes().value("id").toString()); channel.hq())
            xml.skipCurrentElement();
        else
            readChannel(xml, channel);
    }
}

void TVChannels::onLoad(const std::optional<QByteArray> &body)
{
    if (body)
        importXML(*body);
}

TVChannel &TVChannels::findOrAdd(const QString &id)
{
    std::shared_ptr<TVChannel> &channel = m_channels[id];
    if (!channel) {
        channel = makeShared<TVChannel>();
        channel->setId(id);
    }
    return *channel;
}

#include "moc_TVChannels.cpp"
