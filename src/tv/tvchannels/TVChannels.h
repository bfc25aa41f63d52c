#pragma once

#include "tv/tvchannels/TVChannel.h"

#include <QMap>

#include <memory>
#include <optional>

/// The TV channels by id. The server adds and updates channels and never removes one, so views may hold on to them.
class TVChannels : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the application")

public:
    using Map = QMap<QString, std::shared_ptr<TVChannel>>;

    /// The service has a few dozen channels. Those that a server names beyond this many are left out of the grid.
    static constexpr qsizetype maxChannels = 1000;

    const Map &channels() const { return m_channels; }

    // For an id that the table lacks, these give none, the empty text or false.
    TVChannel *getChannel(const QString &id) const;
    Q_INVOKABLE QString getTitle(const QString &id) const;
    QString getPID(const QString &id) const;
    bool isWowza(const QString &id) const;

    /// Merges the server's map of channel records into the table.
    void importFMS(const Value &records);
    /// Replaces the table by the channels of an XML document.
    void importXML(const QByteArray &document);
    /// Ends the transfer of such a document. One that failed changes nothing.
    void onLoad(const std::optional<QByteArray> &body);

Q_SIGNALS:
    /// The server's channels have been merged in.
    void imported();

private:
    /// None when the table is full.
    TVChannel *findOrAdd(const QString &id);

    Map m_channels;
    /// The channels that `importXML` has dropped, which a view may still be showing.
    QList<std::shared_ptr<TVChannel>> m_replaced;
};
