#pragma once

#include "core/apiproxy/QXApiProxy.h"

/// The bridge of the installed application, which runs in no host.
class QXApiProxyGG final : public QXApiProxy
{
};
