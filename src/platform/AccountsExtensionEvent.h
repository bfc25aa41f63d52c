#pragma once

#include <QString>

/// A status of the device-accounts extension: a token, or the reason why there is none.
struct AccountsExtensionEvent {
    enum class Type { Token, TokenFacebook, TokenTwitter, Error };

    Type type;
    /// The token, the query text of a Twitter sign-in, or the error text.
    QString code;
};
