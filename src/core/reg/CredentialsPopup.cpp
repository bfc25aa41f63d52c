/*
 * Gives the sign-in popups a common priority and applies the Credentials rules to the fields as
 * they stand at each call.
 */
#include "core/reg/CredentialsPopup.h"

#include "core/reg/Credentials.h"

namespace {
constexpr int signInPriority = 101;
}

CredentialsPopup::CredentialsPopup()
{
    setPriority(signInPriority);
}

void CredentialsPopup::checkEmail()
{
    setErrorEmail(!Credentials::containsEmail(inputEmail()));
}

QString CredentialsPopup::loginKey() const
{
    return Credentials::loginKey(inputEmail(), inputPassword());
}

#include "moc_CredentialsPopup.cpp"
