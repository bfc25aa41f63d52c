#pragma once

#include "ui/lists/SharedList.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class CamArrowModel;
class TVChannel;

/// The channel grid: which channels the user is shown, in which order and in how many columns.
class ViewSelectTVChannel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the main layout")
    Q_PROPERTY(SharedListModel *camsProvider READ camsProvider CONSTANT)
    Q_PROPERTY(int columnGap MEMBER m_columnGap CONSTANT)

public:
    /// What draws an item of the list.
    enum Render { Tile, Part, Arrow };
    Q_ENUM(Render)

    using Items = std::vector<std::shared_ptr<QObject>>;

    ViewSelectTVChannel();

    SharedListModel *camsProvider() { return &m_cams; }

    /// Lists the channels by level and then by rating, the best first. Only a VIP gets more than the open level.
    void updateTVChannels();
    void setCams(Items items) { m_cams.assign(std::move(items)); }

    // The arrows for a list that is shown in pages. The channels are not: they all scroll in one.
    const std::shared_ptr<CamArrowModel> &topArrow() const { return m_topArrow; }
    const std::shared_ptr<CamArrowModel> &bottomArrow() const { return m_bottomArrow; }

    // The grid offers no stepping from one channel to its neighbour, so both give none.
    static TVChannel *getNextCamera() { return nullptr; }
    static TVChannel *getBackCamera() { return nullptr; }

    Q_INVOKABLE static ViewSelectTVChannel::Render getItemRender(QObject *item);
    /// The width of a tile, without the gap beside it.
    Q_INVOKABLE int getColumnWidth(int gridWidth) const;

private:
    SharedList<QObject> m_cams{this};
    std::shared_ptr<CamArrowModel> m_topArrow;
    std::shared_ptr<CamArrowModel> m_bottomArrow;
    int m_columnGap = 20;
};
