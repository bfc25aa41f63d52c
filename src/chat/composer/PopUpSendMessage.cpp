#include "chat/composer/PopUpSendMessage.h"

#include "chat/nick/NickChange.h"
#include "core/QX.h"
#include "core/QXConfig.h"
#include "core/translator/QXTranslator.h"
#include "core/user/QXUserMe.h"

#include <algorithm>

namespace {

constexpr qsizetype minNickLength = 3;
constexpr int maxNickPrice = 10'000;

void settlePurchase(QXUserMe &buyer, const QString &nick, const Value &code)
{
    if (code.toInt() == NickChange::Bought) {
        buyer.confirmNick(nick);
        buyer.setChangeNickPrice(2 * std::clamp(buyer.changeNickPrice(), 0, maxNickPrice / 2));
    } else {
        buyer.revertNick();
    }
    NickChange::showRefusal()(code);
}

} // namespace

void PopUpSendMessage::send(const QString &text)
{
    QX &app = QX::app();
    if (text.isEmpty()) {
        app.showSystemPopUp(Str::getBase("type_the_message"_key));
        return;
    }
    app.connector().sendMessage(app.config().transKey(), text, nullptr, false);
    hide();
}

void PopUpSendMessage::buyNick(const QString &typed)
{
    const QString nick = typed.trimmed();
    if (nick.size() < minNickLength) {
        NickChange::showRefusal()(NickChange::TooShort);
        return;
    }
    QXUserMe &me = QX::app().me();
    me.proposeNick(nick);
    NickChange::buy(nick, reply::keep(&me, [&me, nick](const Value &code) { settlePurchase(me, nick, code); }));
}

#include "moc_PopUpSendMessage.cpp"
