#pragma once

#include "platform/Observable.h"

#include <QObject>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include <memory>

Q_MOC_INCLUDE("tv/display/QXDisplayStream.h")
Q_MOC_INCLUDE("tv/tvchannels/ViewSelectTVChannel.h")

class QXChat;
class QXDisplayStream;
class ViewSelectTVChannel;

/// The main screen: the channel grid or the watched channel with its chat, and a row of buttons. Switching its state
/// is what starts and stops playback.
class QXLayout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the application")

public:
    /// `Sosed` is the watched channel and `SelectCam` the grid; no other state is entered.
    enum State { None = 1, Loc = 2, Sosed = 4, SelectCam = 6, Temp = 7 };
    Q_ENUM(State)

private:
    Q_PROPERTY(ViewSelectTVChannel *general READ generalPointer CONSTANT)
    Q_PROPERTY(QXDisplayStream *stream READ streamPointer CONSTANT)
    Q_PROPERTY(bool offersQuality READ offersQuality NOTIFY offersQualityChanged)
    OBSERVABLE(State, state, setState, SelectCam)

public:
    QXLayout();
    ~QXLayout() override;

    ViewSelectTVChannel &general() const { return *m_general; }
    QXDisplayStream &stream() const { return *m_stream; }
    static QXChat &chat();

    /// Whether the channel comes in both qualities.
    static bool isSelectQuality(const QString &channelId);
    /// The same for the watched channel.
    static bool offersQuality();

    Q_INVOKABLE static int getPaddingTop() { return 0; }
    Q_INVOKABLE static int getChatHeight(bool isHidden, double layoutHeight);
    /// The chat's height where it stands under the picture, which then takes the picture's proportions (those of a
    /// channel while there is none) from the height that the two share. The chat keeps `getChatHeight` at least.
    Q_INVOKABLE static int getChatHeightUnder(QSizeF picture, QSizeF shared, bool isHidden, double layoutHeight);
    /// The spacing of the stacked children, which overlap when both conditions hold.
    Q_INVOKABLE static int getGap(bool isWide, bool isWatching, int overlap);

    /// For a link that has come back: a request for the stream that was still unanswered has been lost with it. So has
    /// the seat in the channel's room that an answered one gave; a member regains it on signing in, and a guest here.
    void repeatLostRequest();

    Q_INVOKABLE void toggleQuality();
    Q_INVOKABLE static void exit();

Q_SIGNALS:
    void offersQualityChanged();

private:
    void onLoggedIn();

    ViewSelectTVChannel *generalPointer() const { return m_general.get(); }
    QXDisplayStream *streamPointer() const { return m_stream.get(); }

    std::unique_ptr<ViewSelectTVChannel> m_general;
    std::unique_ptr<QXDisplayStream> m_stream;
};
