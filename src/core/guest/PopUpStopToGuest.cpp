/*
 * Closes the popup, then starts the sign-in with the device's account.
 */
#include "core/guest/PopUpStopToGuest.h"

#include "core/QX.h"
#include "core/accounts/AccountsManager.h"

void PopUpStopToGuest::signIn()
{
    hide();
    QX::app().accountsManager().getAuthToken();
}

#include "moc_PopUpStopToGuest.cpp"
