/*
 * Sends a chat line or buys a nick, and in both cases acts before the server has answered. A sent
 * line is kept as the draft, so that the composer can return with it if the link is lost. A new
 * nick is worn at once and then either confirmed or reverted by settlePurchase.
 */
#include "chat/composer/PopUpSendMessage.h"

#include "chat/nick/NickChange.h"
#include "chat/nick/NickRules.h"
#include "core/QX.h"
#include "core/QXConfig.h"
#include "core/translator/QXTranslator.h"
#include "core/user/QXUserMe.h"

namespace {

// Any code but Bought takes the nick back, including the empty value that buyNick passes when no
// reply can come. The price moves on only after a purchase.
void settlePurchase(QXUserMe &buyer, const QString &nick, const Value &code)
{
    if (code.toInt() == NickRules::Bought) {
        buyer.confirmNick(nick);
        buyer.setChangeNickPrice(NickRules::nextPrice(buyer.changeNickPrice()));
    } else {
        buyer.revertNick();
    }
    NickChange::showRefusal()(code);
}

} // namespace

PopUpSendMessage::PopUpSendMessage()
{
    // The length limit depends on who is queen and who is signed in, so a change of either must
    // make bindings read it again.
    const QXConfig &config = QX::app().config();
    connect(&config, &QXConfig::queenIdChanged, this, &PopUpSendMessage::crownChanged);
    connect(&config, &QXConfig::kingIdChanged, this, &PopUpSendMessage::crownChanged);
    connect(&QX::app().me(), &QXUser::idChanged, this, &PopUpSendMessage::crownChanged);
}

int PopUpSendMessage::nickMaxLength()
{
    QX &app = QX::app();
    return NickRules::maxLength(app.isQueen(app.me().id()));
}

void PopUpSendMessage::send(const QString &text)
{
    QX &app = QX::app();
    if (text.isEmpty()) {
        app.showSystemPopUp(Str::getBase("type_the_message"_key));
        return;
    }
    // The draft has to be set before the request, whose lost reply may bring this composer back.
    setDraft(text);
    if (app.connector().sendMessage(app.config().transKey(), text, nullptr, false, reply::comesBack(this)))
        hide();
}

void PopUpSendMessage::buyNick(const QString &typed)
{
    const QString nick = typed.trimmed();
    // Length is measured after trimming, so two letters between spaces count as 2.
    if (nick.size() < NickRules::minLength) {
        NickChange::showRefusal()(NickRules::TooShort);
        return;
    }
    QXUserMe &me = QX::app().me();
    // From here each way out has to settle the proposal, or the user would go on wearing a nick
    // that was not bought.
    me.proposeNick(nick);
    const auto settle = [&me, nick](const Value &code) { settlePurchase(me, nick, code); };
    // A purchase that cannot leave, or whose reply is lost, gives the former nick back.
    const auto giveBack = [settle] { settle(Value()); };
    if (!NickChange::buy(nick, {{reply::always, reply::keep(&me, settle)}, {reply::lost, reply::keep(&me, giveBack)}}))
        settle(Value());
}

#include "moc_PopUpSendMessage.cpp"
