/*
 * Derives what a tile shows about its channel from the channel's level and the current user.
 * Channel changes, login, imports and the timer's ticks all lead to one `refresh`, which
 * recomputes every value, so no trigger has to say what has changed.
 */
#include "tv/tvchannels/TVChannelTile.h"

#include "core/QX.h"
#include "core/user/QXUserMe.h"
#include "tv/tvchannels/TVChannels.h"

using namespace Qt::StringLiterals;

TVChannelTile::TVChannelTile(QObject *parent)
    : QObject(parent)
{
    connect(this, &TVChannelTile::isShownChanged, this, [this] { m_timer.setOnStage(isShown()); });
    connect(this, &TVChannelTile::channelChanged, this, &TVChannelTile::refresh);
    connect(&QX::app(), &QX::loggedIn, this, &TVChannelTile::refresh);
    connect(&QX::app().tvChannels(), &TVChannels::imported, this, &TVChannelTile::refresh);
    connect(&m_timer, &Timer::serverTimeChanged, this, &TVChannelTile::refresh);
}

void TVChannelTile::tap() const
{
    if (channel())
        QX::app().play(channel()->id());
}

void TVChannelTile::refresh()
{
    if (!channel())
        return;
    const QX &app = QX::app();
    setIsForVIP(channel()->level() > TVChannel::openLevel);
    // Reads the flag set just above, so the order of these two lines matters.
    setIsLocked(isForVIP() && !app.me().isVIP() && !app.isQueen(app.me().id()));
    setToolTip(isForVIP() ? channel()->title() + u" - доступен только для VIP"_s : channel()->title());
}

#include "moc_TVChannelTile.cpp"
