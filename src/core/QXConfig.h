#pragma once

#include "platform/Observable.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

/// The values that the whole application shares: the credentials of the link, the watched channel and what the
/// server has set.
class QXConfig : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the application")

    OBSERVABLE(QString, mode, setMode, modeGG)
    OBSERVABLE(QString, instId, setInstId)
    /// The device id that the server gave.
    OBSERVABLE(QString, compUID, setCompUID)
    /// The number of earlier starts on this device.
    OBSERVABLE(int, runs, setRuns)

    OBSERVABLE(QString, sessionId, setSessionId)
    /// The address and the key of an e-mail login.
    OBSERVABLE(QString, realId, setRealId)
    OBSERVABLE(QString, authKey, setAuthKey)

    /// The id of the watched channel.
    OBSERVABLE(QString, transKey, setTransKey)
    /// True for the high quality.
    OBSERVABLE(bool, streamQuality, setStreamQuality)
    OBSERVABLE(bool, isOnCamera, setIsOnCamera)
    /// Whether the window is drawn by graphics hardware, as video needs.
    OBSERVABLE(bool, isStageVideoAvailable, setIsStageVideoAvailable)

    OBSERVABLE(QString, pageURL, setPageURL)
    OBSERVABLE(QString, partnerUrl, setPartnerUrl)
    OBSERVABLE(QString, queenId, setQueenId)
    OBSERVABLE(QString, kingId, setKingId)
    OBSERVABLE(int, delayGeneral, setDelayGeneral, 20)
    OBSERVABLE(int, delayPrivate, setDelayPrivate, 5)
    OBSERVABLE(bool, noOfferAccept, setNoOfferAccept)

public:
    /// The version that the server must have for the main layout to be shown.
    static constexpr int version = 107;
    static constexpr QLatin1String refId{"base"};

    // Platform modes: the host that the client runs in.
    static constexpr QLatin1String modeGG{"gg"};
    static constexpr QLatin1String modeBase{"ba"};

    // The kind of device account that signs in, and what its token is asked for.
    static constexpr QLatin1String accountType{"com.google"};
    static constexpr QLatin1String scope{"oauth2:https://www.googleapis.com/auth/userinfo.profile"};

    // Keys of the local store.
    static constexpr QLatin1String deviceIdKey{"k"};
    static constexpr QLatin1String runsKey{"runs"};
    static constexpr QLatin1String qualityKey{"q"};

    /// Takes the platform mode and the server instance of these editions, which are known at once.
    void start(const std::function<void()> &onReady);

    bool isGG() const { return mode() == modeGG; }
    QString storeName() const;

    void onCamera() { setIsOnCamera(true); }
    void offCamera() { setIsOnCamera(false); }
    void clearCredentials();
};
