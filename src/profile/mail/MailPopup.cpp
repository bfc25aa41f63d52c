/*
 * Cuts a letter's title to fit beside the recipient's nick, sends the letter, and turns the
 * server's reply into a notice. The popup hides as soon as the call has left, so `showOutcome` is
 * a free function that needs no popup.
 */
#include "profile/mail/MailPopup.h"

#include "core/QX.h"
#include "core/translator/QXTranslator.h"
#include "utils/WordUtils.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype nickAndTitleLength = 50;
constexpr auto ellipsis = "..."_L1;

void showOutcome(const Value &result)
{
    using namespace reply;
    constexpr int tooFewCoins = 1;
    const Handler outcomes{
        {tooFewCoins, noCoins},
        {2, text("you_cant_write_messages_when_banned"_key)},
        {{8, 9}, guest},
    };
    // A false result, such as 0, is handled as code 1.
    outcomes(result.toBool() ? result : tooFewCoins);
}

} // namespace

QString MailPopup::cropStr(const QString &text) const
{
    const qsizetype limit = nickAndTitleLength - recipient().nick().size();
    const QString trimmed = text.trimmed();
    // A nick of 10 units leaves 40, so a longer text keeps at most 37 before the three dots.
    return trimmed.size() <= limit ? trimmed : WordUtils::leftWhole(trimmed, limit - ellipsis.size()) + ellipsis;
}

void MailPopup::send(const QString &text)
{
    if (text.trimmed().isEmpty()) {
        QX::app().showSystemPopUp(Str::getBase("it_is_unable_to_send_empty_message"_key));
        return;
    }
    // Stored before the call, so that a popup that comes back still has the text.
    setDraft(text);
    const reply::Handler onSendMail{{reply::always, showOutcome}, {reply::lost, reply::comesBack(this)}};
    const bool isSent =
        QX::app().connector().call("sendMail", onSendMail, recipient().id(), cropStr(text), bodyOf(text));
    if (isSent)
        hide();
}

#include "moc_MailPopup.cpp"
