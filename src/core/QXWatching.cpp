// The way between the channel grid and a watched channel.

#include "core/NavHistory.h"
#include "core/QX.h"
#include "core/QXConfig.h"
#include "core/user/QXUserMe.h"
#include "tv/QXLayout.h"
#include "tv/tvchannels/PopUpNoTVChannelLevel.h"
#include "tv/tvchannels/TVChannels.h"
#include "ui/popup/QXPopuper.h"

using namespace Qt::StringLiterals;

void QX::play(const QString &channelId)
{
    if (isAdmitted(channelId))
        needPlay(channelId);
    else if (m_me->isGuest())
        showGuest();
    else
        m_popuper->open<PopUpNoTVChannelLevel>(channelId);
}

bool QX::isAdmitted(const QString &channelId) const
{
    // An id that the table lacks is a member's broadcast: it has no level to compare, so the server decides.
    const TVChannel *channel = m_tvChannels->getChannel(channelId);
    const bool isOpen = !channel || channel->level() <= TVChannel::openLevel;
    return isOpen || m_me->isVIP() || isNews();
}

void QX::needPlay(const QString &channelId)
{
    m_navHistory->addStep(channelId);
    m_config->setTransKey(channelId);
    m_qxlayout->setState(QXLayout::Sosed);
}

void QX::playAfterAccept()
{
    play(m_config->transKey());
}

void QX::playFromReply(const Value &result)
{
    if (result.isRecord())
        play(result["camId"].toText());
}

void QX::showSelectView()
{
    m_navHistory->addStep(NavHistory::select);
    m_config->setTransKey({});
    m_qxlayout->setState(QXLayout::SelectCam);
}

void QX::showCamList()
{
    m_config->offCamera();
    m_qxlayout->setState(QXLayout::SelectCam);
}

QString QX::getLink(const QString &channelId) const
{
    return m_config->pageURL() + u"?cam="_s + channelId;
}
