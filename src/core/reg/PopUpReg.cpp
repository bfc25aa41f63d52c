/*
 * Drives registration from the popup's fields. sendSecretKey and reg both stop unless check
 * passes; the code in the reply to reg then either marks a field as wrong or leads to
 * onRegistered, which signs in with the same address and password.
 */
#include "core/reg/PopUpReg.h"

#include "core/QX.h"
#include "core/reg/PopUpLogin.h"
#include "core/translator/QXTranslator.h"
#include "ui/popup/QXPopuper.h"

using namespace Qt::StringLiterals;
using namespace reply;

namespace {

constexpr qsizetype minPasswordLength = 6;

// The numbers are the reply codes of the server's "reg" procedure, so they must agree with the
// server.
enum class RegCode { WrongKey = 1, EmailTooLong = 2, Registered = 3 };

} // namespace

PopUpReg::PopUpReg()
{
    setTitle(Str::direct("reg_title"_key));
    setHard(true);
}

void PopUpReg::sendSecretKey()
{
    if (!check())
        return;
    // The call gives false while the link is down; the popup then keeps its state and the user can
    // try again.
    const bool isSent = QX::app().connector().call("sendSecretKey", {}, inputEmail(), loginKey());
    if (isSent)
        setState(Full);
}

void PopUpReg::reg()
{
    if (!check())
        return;
    const Handler onReg{
        {RegCode::WrongKey, keep(this, [this] { setErrorSekretKey(true); })},
        {RegCode::EmailTooLong, keep(this, &PopUpReg::onEmailTooLong)},
        {RegCode::Registered, keep(this, &PopUpReg::onRegistered)},
    };
    // An untouched field gives a null string, which would travel as null and not as a text.
    const QString secretKey = inputSecretKey().isNull() ? u""_s : inputSecretKey();
    QX::app().connector().call("reg", onReg, inputEmail(), loginKey(), secretKey);
}

void PopUpReg::showLogin()
{
    hide();
    QX::app().popuper().open<PopUpLogin>();
}

bool PopUpReg::check()
{
    checkEmail();
    setErrorNoPass(inputPassword().isEmpty());
    // An empty password is marked as missing but not also as short; five characters are too short,
    // six are enough.
    setShortPass(!errorNoPass() && inputPassword().size() < minPasswordLength);
    setErrorAcceptPass(inputPassword() != inputPasswordAccept());
    return !errorEmail() && !errorNoPass() && !shortPass() && !errorAcceptPass();
}

void PopUpReg::onEmailTooLong()
{
    setErrorEmail(true);
    QX::app().showSystemPopUp(u"Слишком длинный email"_s);
}

void PopUpReg::onRegistered()
{
    // The fields may have been edited while the reply was out, so they are checked again before
    // they are used to sign in.
    if (!check())
        return;
    hide();
    QX::app().logIn(inputEmail(), loginKey());
}

#include "moc_PopUpReg.cpp"
