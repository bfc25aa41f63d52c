// Who the user is: signing in and out, the VIP status and the roles.

#include "core/QX.h"
#include "core/QXConfig.h"
#include "core/reg/CredentialsPopup.h"
#include "core/translator/QXTranslator.h"
#include "core/user/QXUserMe.h"
#include "profile/info/PopUpBuyVIP.h"
#include "ui/popup/QXPopuper.h"
#include "utils/TimeUtils.h"

namespace {

// This is 2,592,000,000 milliseconds, more than a 32-bit int holds.
constexpr std::chrono::milliseconds vipTerm = std::chrono::days(30);

// The numbers are matched against the code given to onLogIn(), so renumbering them would change
// which outcome runs.
enum class LogInCode { WrongCredentials = 1, NoConnection = 2, SignedIn = 3 };
enum class BuyVIPCode { Bought = 2, Guest = 8 };

} // namespace

// The credentials are stored before the outcome is known; onLogIn() clears them again if the
// sign-in fails.
void QX::logIn(const QString &email, const QString &key)
{
    m_config->setRealId(email);
    m_config->setAuthKey(key);
    m_connector->call("logIn", {}, email, key);
}

void QX::logInSession(const QString &sessionId)
{
    m_config->setSessionId(sessionId);
    m_connector->call("logInSession", {}, sessionId);
}

void QX::onLogIn(int code)
{
    // Both failures wipe the session id along with the address and key, whichever way the user
    // tried to sign in.
    const auto forgetCredentials = [this] { m_config->clearCredentials(); };
    const reply::Handler outcomes{
        {LogInCode::WrongCredentials, forgetCredentials, reply::text("wrong_email_or_password"_key)},
        {LogInCode::NoConnection, forgetCredentials, reply::text("seems_you_have_connection_problem"_key)},
        {LogInCode::SignedIn, [this] { m_popuper->hideByClass<CredentialsPopup>(); }},
    };
    outcomes(code);
}

void QX::logOut()
{
    // The local state changes only in the reply handler, so until the reply comes the user and the
    // credentials stay as they were.
    m_connector->call("logOut", [this] {
        replaceMe();
        m_config->setMode(QXConfig::modeBase);
        m_config->clearCredentials();
        m_popuper->hide();
    });
}

void QX::onBuyVIP(int code)
{
    const auto startVIP = [this] {
        // The term starts at the server's time, so a wrong device clock does not shift it.
        m_me->setVipTime(TimeUtils::serverTime());
        m_me->setVipDuration(double(vipTerm.count()));
        addSystemMessage(Str::getBase("you_assigned_VIP_status_for_30_days"_key));
    };
    const reply::Handler outcomes{
        {BuyVIPCode::Bought, startVIP},
        {BuyVIPCode::Guest, reply::guest},
    };
    outcomes(code);
}

void QX::vipClickHandler()
{
    if (m_me->isGuest())
        showGuest();
    else if (!m_popuper->current<PopUpBuyVIP>())
        m_popuper->open<PopUpBuyVIP>();
}

bool QX::isMe(const QString &userId) const
{
    // Without the first test, an unset id would match a signed-in user whose own id is still
    // empty.
    return !userId.isEmpty() && userId == m_me->id();
}

bool QX::isModerator(const QString &userId) const
{
    // An id missing from the table yields 0, which means no role. Any other level counts here,
    // while the three tests below each want one exact level.
    return m_moderators.value(userId) != 0;
}

bool QX::isTempModerator(const QString &userId) const
{
    return m_moderators.value(userId) == Moder::temp;
}

bool QX::isPermModerator(const QString &userId) const
{
    return m_moderators.value(userId) == Moder::perm;
}

bool QX::isSherif(const QString &userId) const
{
    return m_moderators.value(userId) == Moder::sherif;
}

bool QX::isQueen(const QString &userId) const
{
    // The queen's and king's ids are empty until set, and an empty userId would then match them.
    return !userId.isEmpty() && (userId == m_config->queenId() || userId == m_config->kingId());
}

bool QX::isNews() const
{
    return isModerator(m_me->id()) || m_me->admin();
}
