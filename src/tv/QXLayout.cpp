/*
 * Routes application signals to the channel grid and the stream, and holds the layout arithmetic
 * that QML calls. Login restores the quality, refreshes the channels and connects the stream if a
 * channel is set; a regained link or a quality switch may connect it again. The watched channel is
 * the one under the configuration's `transKey`, which is empty when there is none.
 */
#include "tv/QXLayout.h"

#include "core/QX.h"
#include "core/QXConfig.h"
#include "core/user/QXUserMe.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "tv/display/QXDisplayStream.h"
#include "tv/quality/PopUpNoVIPNoQuality.h"
#include "tv/quality/StreamQuality.h"
#include "tv/tvchannels/TVChannels.h"
#include "tv/tvchannels/ViewSelectTVChannel.h"
#include "ui/drawing/DPIUtils.h"
#include "ui/popup/QXPopuper.h"

#include <cmath>

namespace {

constexpr int hiddenChatHeight = 24;
constexpr double chatShareOfHeight = 0.4;
constexpr double gapMillimetres = 0.4;
constexpr QSizeF channelProportions(16, 9);

} // namespace

QXLayout::QXLayout()
    : m_general(std::make_unique<ViewSelectTVChannel>())
    , m_stream(std::make_unique<QXDisplayStream>())
{
    connect(this, &QXLayout::stateChanged, this, [this] { m_stream->setVisible(state() == Sosed); });

    QX &app = QX::app();
    connect(&app, &QX::loggedIn, this, &QXLayout::onLoggedIn);
    connect(&app, &QX::levelChanged, m_general.get(), &ViewSelectTVChannel::updateTVChannels);
    connect(&app.tvChannels(), &TVChannels::imported, m_general.get(), &ViewSelectTVChannel::updateTVChannels);
    // The answer of `offersQuality` depends on the imported list as well as on the current key, so
    // a change of either notifies QML.
    connect(&app.tvChannels(), &TVChannels::imported, this, &QXLayout::offersQualityChanged);
    connect(&app.config(), &QXConfig::transKeyChanged, this, &QXLayout::offersQualityChanged);
}

QXLayout::~QXLayout() = default;

QXChat &QXLayout::chat()
{
    return QX::app().chat();
}

bool QXLayout::isSelectQuality(const QString &channelId)
{
    const TVChannel *channel = QX::app().tvChannels().getChannel(channelId);
    // An id that the list does not hold yields a null channel and counts as offering no choice.
    return channel && channel->hq() && channel->lq();
}

bool QXLayout::offersQuality()
{
    return isSelectQuality(QX::app().config().transKey());
}

int QXLayout::getChatHeight(bool isHidden, double layoutHeight)
{
    return isHidden ? hiddenChatHeight : int(layoutHeight * chatShareOfHeight);
}

int QXLayout::getChatHeightUnder(QSizeF picture, QSizeF shared, bool isHidden, double layoutHeight)
{
    const int least = getChatHeight(isHidden, layoutHeight);
    if (isHidden || shared.isEmpty())
        return least;
    // `isEmpty` is true when either side is zero or negative, so the fallback also keeps a zero
    // width out of the division below.
    const QSizeF proportions = picture.isEmpty() ? channelProportions : picture;
    const double pictureHeight = std::round(shared.width() * proportions.height() / proportions.width());
    // With no picture, 900 x 1600 shared and a layout 1600 high, 900 * 9 / 16 rounds to 506, so
    // the chat gets 1094 rather than its least, 640.
    return std::max(least, int(shared.height() - pictureHeight));
}

int QXLayout::getGap(bool isWide, bool isWatching, int overlap)
{
    // The negative spacing is what makes the children overlap: an `overlap` of 40 gives -40.
    return isWide && isWatching ? -overlap : int(DPIUtils::mmToPx(gapMillimetres));
}

void QXLayout::repeatLostRequest()
{
    if (m_stream->wantsAddress() || QX::app().me().isGuest())
        m_stream->connect();
}

void QXLayout::toggleQuality()
{
    QX &app = QX::app();
    QXConfig &config = app.config();
    // Only turning the setting on needs VIP; turning it off passes this check.
    if (!config.streamQuality() && !app.me().isVIP()) {
        app.popuper().open<PopUpNoVIPNoQuality>();
        return;
    }
    config.setStreamQuality(!config.streamQuality());
    if (config.transKey().isEmpty())
        return;
    m_stream->connect();
    StreamQuality::store(config);
}

void QXLayout::exit()
{
    Platform::current().device().exit();
}

void QXLayout::onLoggedIn()
{
    QX &app = QX::app();
    StreamQuality::restore(app.config(), app.me().isVIP());
    m_general->updateTVChannels();
    if (!app.config().transKey().isEmpty())
        m_stream->connect();
}

#include "moc_QXLayout.cpp"
