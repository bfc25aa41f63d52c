#pragma once

#include "core/apiproxy/QXApiProxy.h"

class HostPage;

/// The bridge to the scripts of a social network's page.
class QXApiProxyMM final : public QXApiProxy
{
public:
    /// The page must outlive the bridge.
    explicit QXApiProxyMM(HostPage &page);

    /// The network is not told what the user watches.
    void onShowCam(const QString & /*channelId*/) {}
    /// Has the chat server read the user's friends from the network again.
    static void updateFriends();

    void showInviteBox() override;

private:
    HostPage &m_page;
};
