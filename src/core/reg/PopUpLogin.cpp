/*
 * Sends the login only if the address passes the check, and can give way to the registration
 * popup.
 */
#include "core/reg/PopUpLogin.h"

#include "core/QX.h"
#include "core/reg/PopUpReg.h"
#include "ui/popup/QXPopuper.h"

void PopUpLogin::logIn()
{
    checkEmail();
    if (!errorEmail())
        QX::app().logIn(inputEmail(), loginKey());
}

void PopUpLogin::showRegistration()
{
    hide();
    QX::app().popuper().open<PopUpReg>();
}

#include "moc_PopUpLogin.cpp"
