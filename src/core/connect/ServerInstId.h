#pragma once

#include <QLatin1StringView>

/// The two general instances of the chat server's application.
struct ServerInstId {
    static constexpr QLatin1StringView gen1{"_definst_"};
    static constexpr QLatin1StringView gen2{"general2"};
};
