/*
 * Fetches the watched channel's programme when the popup is created and keeps it as a time-ordered
 * list, whose arrival is announced by showsChanged.
 */
#include "tv/program/PopUpTVProgram.h"

#include "core/QX.h"
#include "core/QXConfig.h"
#include "core/translator/QXTranslator.h"
#include "tv/tvchannels/TVChannels.h"
#include "utils/TimeUtils.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

int PopUpTVProgram::present() const
{
    // Past shows lead the list, so their count is also a position: with five shows started, four
    // are past and index 4 is on air.
    return int(std::ranges::count_if(m_shows, &TVShow::isPast));
}

QString PopUpTVProgram::notice() const
{
    return isLoading() ? u"Загружаю телепрограмму"_s : u"Телепрограмма недоступна"_s;
}

void PopUpTVProgram::created()
{
    QX &app = QX::app();
    setChannel(app.tvChannels().getChannel(app.config().transKey()));
    // Without a programme id nothing is requested, and the list stays empty.
    if (!channel() || channel()->pid().isEmpty())
        return;
    setIsLoading(true);
    app.connector().call("getTVProgram", reply::ifAlive(this, &PopUpTVProgram::onGetTVProgram), channel()->id());
}

void PopUpTVProgram::onGetTVProgram(const Value &programme)
{
    m_shows = TVShow::listFromFMS(programme, TimeUtils::serverTime(), double(QDateTime::currentMSecsSinceEpoch()));
    Q_EMIT showsChanged();
    setIsLoading(false);
}

#include "moc_PopUpTVProgram.cpp"
