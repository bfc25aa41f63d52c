/*
 * Ties the video box to the watched channel. Becoming visible, a new channel key or the box's
 * replayNeeded signal leads to connect(), which asks the server for an address, and
 * onNeedPlayCamera() hands the answer to the box. Each stop or new request raises m_request, so
 * whatever still carries an older number is ignored. m_whileVisible serves both as the visibility
 * flag and as the receiver of the signals heard only while visible.
 */
#include "tv/display/QXDisplayStream.h"

#include "core/QX.h"
#include "core/QXConfig.h"
#include "core/translator/QXTranslator.h"
#include "core/user/QXUserMe.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "tv/program/PopUpTVProgram.h"
#include "tv/tvchannels/TVChannels.h"
#include "ui/popup/QXPopuper.h"
#include "utils/WordUtils.h"

using namespace Qt::StringLiterals;

namespace {

/// Runs the function once the last copy of what it gives is gone.
std::shared_ptr<void> onRelease(std::function<void()> function)
{
    return {nullptr, [function = std::move(function)](void *) { function(); }};
}

} // namespace

QXDisplayStream::QXDisplayStream()
{
    QObject::connect(&m_box, &QXDisplayBoxHand::replayNeeded, this, [this] { connect(); });
}

void QXDisplayStream::setVisible(bool visible)
{
    if (visible == bool(m_whileVisible))
        return;
    QX::app().me().updateBanner();
    if (!visible) {
        // Deleting the receiver ends both signal connections, and with the flag empty a later
        // replayNeeded gets no further than the first check in connect().
        m_whileVisible.reset();
        disconnect();
        return;
    }
    m_whileVisible = std::make_unique<QObject>();
    QObject::connect(&QX::app().config(), &QXConfig::transKeyChanged, m_whileVisible.get(),
                     [this] { onTransKeyChanged(); });
    QObject::connect(&Platform::current().device(), &Device::zoomed, m_whileVisible.get(),
                     [this](double factor) { m_box.fit()->pinch(factor); });
    connect();
}

void QXDisplayStream::connect()
{
    if (!m_whileVisible)
        return;
    // Must come before m_request is captured below: stop() raises the number, so replies to
    // earlier requests no longer match. It also clears m_wantsAddress, which is therefore set
    // afterwards.
    disconnect();

    QX &app = QX::app();
    const QString id = app.config().transKey();
    setChannel(app.tvChannels().getChannel(id));
    m_wantsAddress = true;
    // The link holds the handler until it runs or is let go with the link, and the wait is over either way.
    const auto endOfWait = onRelease([view = QPointer(this), request = m_request] {
        // The handler may outlive the view, hence the QPointer. Only isAsking is cleared here, so
        // after a lost request wantsAddress() still says true.
        if (view && view->m_request == request)
            view->setIsAsking(false);
    });
    const auto onReply = [this, request = m_request, endOfWait](const Value &reply) {
        if (request == m_request)
            onNeedPlayCamera(reply);
    };
    setIsAsking(app.connector().call(u"needPlayCamera"_s, onReply, id, app.config().streamQuality()));
}

void QXDisplayStream::disconnect()
{
    stop();
    QX::app().connector().needStopCamera();
}

void QXDisplayStream::tapVideo(bool isTouch)
{
    // A touch on a scaled picture leaves the top bar alone but clears the flag, so the next tap
    // toggles it again.
    if (!isTouch || !m_box.fit()->isScaled())
        setOver(!over());
    m_box.fit()->setIsScaled(false);
}

void QXDisplayStream::tapTopBar()
{
    QX::app().popuper().open<PopUpTVProgram>();
}

void QXDisplayStream::followPointer(QPointF position)
{
    setOver(QRectF({}, m_box.fit()->boxSize()).contains(position));
}

void QXDisplayStream::stop()
{
    ++m_request;
    m_wantsAddress = false;
    setIsAsking(false);
    m_box.stop();
}

void QXDisplayStream::onTransKeyChanged()
{
    // An empty key stops playback without the needStopCamera call that disconnect() makes.
    if (QX::app().config().transKey().isEmpty())
        stop();
    else
        connect();
}

void QXDisplayStream::onNeedPlayCamera(const Value &reply)
{
    m_wantsAddress = false;
    setIsAsking(false);
    QX &app = QX::app();
    if (!reply.toBool()) {
        app.showSystemPopUp(u"Телеканал временно недоступен, идут работы"_s);
        return;
    }
    setChannel(app.tvChannels().getChannel(app.config().transKey()));
    if (!channel())
        return;

    // A plain reply is the address itself. A record carries the address and the show title, and
    // the title is updated even when there is no usable address.
    if (!reply.isRecord()) {
        m_box.play(reply.toText());
        return;
    }
    if (const Value url = reply["url"]; url.isText() && url.toBool())
        m_box.play(url.toText());
    channel()->setShowTitle(WordUtils::label(reply["show"]["title"].toText()));
}

#include "moc_QXDisplayStream.cpp"
