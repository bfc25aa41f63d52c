/*
 * Builds the content of the channel grid and its measures. `updateTVChannels` filters and sorts
 * the application's channels and hands them to the list, whose items then get their kind from
 * `getItemRender` and their width from `getColumnWidth`.
 */
#include "tv/tvchannels/ViewSelectTVChannel.h"

#include "core/QX.h"
#include "core/user/QXUserMe.h"
#include "platform/Shared.h"
#include "tv/tvchannels/CamArrowModel.h"
#include "tv/tvchannels/CamsPartModel.h"
#include "tv/tvchannels/TVChannels.h"
#include "ui/drawing/DPIUtils.h"

using namespace Qt::StringLiterals;

namespace {
constexpr double columnMillimetres = 50;
}

ViewSelectTVChannel::ViewSelectTVChannel()
    : m_topArrow(makeShared<CamArrowModel>(u"top_part"_s, true))
    , m_bottomArrow(makeShared<CamArrowModel>(u"bottom_part"_s, false))
{
}

void ViewSelectTVChannel::updateTVChannels()
{
    const bool isVIP = QX::app().me().isVIP();
    std::vector<std::shared_ptr<TVChannel>> channels;
    for (const std::shared_ptr<TVChannel> &channel : QX::app().tvChannels().channels()) {
        if (isVIP || channel->level() == TVChannel::openLevel)
            channels.push_back(channel);
    }
    // Channels equal in level and rating keep the map's order, which is by id.
    std::stable_sort(channels.begin(), channels.end(), [](const auto &a, const auto &b) {
        return std::pair(a->level(), a->ratingForSort()) < std::pair(b->level(), b->ratingForSort());
    });
    setCams({channels.begin(), channels.end()});
}

ViewSelectTVChannel::Render ViewSelectTVChannel::getItemRender(QObject *item)
{
    if (qobject_cast<CamsPartModel *>(item))
        return Part;
    // Whatever is neither a part nor an arrow counts as a tile, null included.
    return qobject_cast<CamArrowModel *>(item) ? Arrow : Tile;
}

int ViewSelectTVChannel::getColumnWidth(int gridWidth) const
{
    // At 160 dots per inch a column takes about 315 pixels, so a grid of 1000 gets 3 columns, each
    // 333 - 20 = 313 wide.
    const int columns = std::max(1, int(gridWidth / DPIUtils::mmToPx(columnMillimetres)));
    return std::max(0, gridWidth / columns - m_columnGap);
}

#include "moc_ViewSelectTVChannel.cpp"
