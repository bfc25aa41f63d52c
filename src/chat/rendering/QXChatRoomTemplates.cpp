// How a message becomes a paragraph: one template for each type of message.

#include "chat/QXChatMessage.h"
#include "chat/QXChatRoom.h"
#include "chat/rendering/ChatColors.h"
#include "community/effects/EffectModel.h"
#include "community/effects/PopUpClearEffect.h"
#include "community/rec/RecUtils.h"
#include "core/QX.h"
#include "core/user/QXMoney.h"
#include "core/user/QXUserMe.h"
#include "economy/present/QXPresentTable.h"
#include "ui/popup/QXPopuper.h"
#include "utils/Str.h"
#include "utils/TimeUtils.h"
#include "utils/WordUtils.h"

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using Message = QXChatMessage;
using Str::getBase;

/// A paragraph under construction, which lets a template read like the line it makes.
struct Line {
    // Borrowed, so a Line must not outlive the paragraph that it fills.
    RichParagraph &paragraph;

    /// A user that the message lacks is left out.
    Line &nick(const QXUserPtr &user)
    {
        if (user)
            QXChatRoom::addNick(paragraph, *user);
        return *this;
    }

    /// One span of all the pieces: texts, and keys of texts.
    template <typename... Pieces>
    Line &span(QRgb color, const Pieces &...pieces)
    {
        // The pieces are joined in the order given. The overloads of textOf turn each into text
        // first: a key is looked up, a literal is taken as it stands.
        QString joined;
        (joined.append(textOf(pieces)), ...);
        paragraph.addSpan(std::move(joined), color);
        return *this;
    }

    Line &text(QRgb color, const QString &text)
    {
        QXChatRoom::createBaseText(paragraph, text, color);
        return *this;
    }

    static QString textOf(const QString &text) { return text; }
    static QString textOf(const char *utf8) { return QString::fromUtf8(utf8); }
    static QString textOf(const TextKey &key) { return getBase(key); }
    static QString textOf(double number) { return Value(number).toText(); }
};

// Draws what a user said. In private, a recipient who is offline turns the whole line into a
// notice of that, and the message's own text is not drawn.
void normal(Line &line, const Message &message, bool isPrivate)
{
    if (isPrivate && message.to && !message.to->online()) {
        line.nick(message.to).span(ChatColors::system, " ", "not_in_chat_now"_key);
        return;
    }

    line.nick(message.from);
    if (message.to) {
        // Only an administrator sees the ip, and only when the message carries one.
        const QString address =
            QX::app().me().admin() && !message.ip.isEmpty() ? u" (%1)"_s.arg(message.ip) : QString();
        line.span(ChatColors::aside, address, " ", "for"_key, " ").nick(message.to);
    }

    // The first match decides: the phrase of an effect replaces what was written, also in private,
    // and the queen's colour is for public lines only.
    if (message.effect && message.effect->slot())
        line.text(ChatColors::enchantedText, u' ' + message.effect->slot()->phrase());
    else if (isPrivate)
        line.text(ChatColors::privateText, u' ' + message.text);
    else if (message.from && QX::app().isQueen(message.from->id()))
        line.text(ChatColors::royalText, u' ' + message.text);
    else
        line.text(ChatColors::text, u' ' + message.text);
}

void ban(Line &line, const Message &message)
{
    line.nick(message.from).span(ChatColors::system, " ", "banned"_key, " ");
    if (!message.to)
        return;
    // Rounds to the nearest minute, and half a minute upwards: 89 seconds give 1 and 90 give 2.
    // QXChatBanInfo rounds up instead, so 61 seconds are 2 minutes there and 1 here.
    const int minutes = static_cast<int>(std::floor(message.to->banTime() / 60.0 + 0.5));
    const QString duration = WordUtils::getFullCorrectWord(minutes, WordUtils::minuteForms());
    line.nick(message.to).span(ChatColors::system, " ", "on"_key, " ", duration);
}

void present(Line &line, const Message &message)
{
    line.nick(message.from).span(ChatColors::deed, " ", "presented"_key, " ").nick(message.to);

    // A present that the table lacks leaves only the words and the nicks on the line.
    const auto slot = QX::app().presentTable().getSlot(message.options["presentId"].toText());
    if (!slot)
        return;
    line.paragraph.addPicture(slot->miniIcon());
    // Only the recipient is told of the fame. It equals the price, or seven tenths of it when the
    // present is also from the viewer: a price of 350 then gives 350 * 7.0 / 10 = 245.
    if (!message.isToMe()) {
        line.span(ChatColors::deed, " ", slot->title());
        return;
    }
    // Multiplying by 0.7 would print 244.99999999999997 for a price of 350.
    const double fame = message.isFromMe() ? slot->price() * 7.0 / 10 : slot->price();
    line.span(ChatColors::deed, " ", slot->title(), " (", "fame_lowercase"_key, ": +", fame, ")");
}

void quest(Line &line, const Message &message)
{
    line.nick(message.from);
    // The wording for the viewer already says who received the quest, so the nick is written for
    // others only.
    if (message.isToMe())
        line.span(ChatColors::system, " ", "sent_you"_key, " ");
    else
        line.span(ChatColors::system, " ", "sent"_key, "  ").nick(message.to);
    line.span(ChatColors::system, " ", "to_main"_key);
}

void penalty(Line &line, const Message &message)
{
    // The phrase brings its own spaces. The one for others ends in two, after which the nick
    // follows, while the one for the target needs no nick.
    const QString phrase =
        QXChatRoom::getPenaltyStr(message.options["penaltyType"].toInt(), message.to ? message.to->id() : QString(),
                                  message.options["fame"].toInt());
    line.nick(message.from).span(ChatColors::deed, phrase);
    if (!message.isToMe())
        line.nick(message.to);
}

void queenStake(Line &line, const Message &message)
{
    const QString stake = QXMoney::getMoneyStrFull(message.options["stake"].toInt());
    line.nick(message.from).span(ChatColors::deed, "  ", "donates_to_your_coronation"_key, " ", stake);
}

void reputation(Line &line, const Message &message)
{
    const double delta = message.options["delta"].toInt();
    // A purchase tells the direction in words and prints the bare size, so -5 reads as a loss of
    // 5. Otherwise the sign is printed: 5 gives ": +5", and -5 gives ": -5", where the minus comes
    // from the number itself. Zero takes the negative wording in both.
    if (message.options["isBuy"].toBool()) {
        const TextKey prefix = delta > 0 ? "you_get_of_reputation_prefix"_key : "you_lose_of_reputation_prefix"_key;
        line.span(ChatColors::system, prefix, " ", std::abs(delta), " ", "you_get_lose_of_reputation_postfix"_key);
    } else {
        const TextKey deed = delta > 0 ? "praise_you"_key : "complain_you"_key;
        line.nick(message.to)
            .span(ChatColors::deed, "  ", deed, " (", "reputation"_key, delta > 0 ? ": +" : ": ", delta, ")");
    }
}

void recommendations(Line &line, const Message &message)
{
    // The options are the bare number of new recommendations. The total is read when the line is
    // drawn, so a line that is drawn again later shows the total of that time.
    line.span(ChatColors::system, "you_get_recommendation"_key, " ", RecUtils::getRecWord(message.options.toInt()),
              ", ", "totally_you_have"_key, " ", RecUtils::getRecWord(QX::app().me().recs()));
}

void policeVote(Line &line, const Message &message)
{
    // The options are a bare number here as well, and zero counts as a vote against.
    const TextKey vote = message.options.toReal() > 0 ? "vote_for_you_on_moral_police_elections"_key
                                                      : "vote_against_you_on_moral_police_elections"_key;
    line.nick(message.from).span(ChatColors::deed, "  ", vote);
}

void complaint(Line &line, const Message &message)
{
    line.nick(message.from).span(ChatColors::complaint, " ", "complain_to"_key, "  ").nick(message.to);
    line.text(ChatColors::complaint, u' ' + message.text);
}

void startOfEffect(Line &line, const Message &message)
{
    // Without the slot there is nothing to name, and the paragraph gets no content.
    if (!message.effect || !message.effect->slot())
        return;
    const EffectSlot &slot = *message.effect->slot();
    const QString duration = TimeUtils::getTimeStr(slot.time());
    line.nick(message.effect->from())
        .span(ChatColors::system, " ", "turn_you_to"_key, " ", slot.rodTitle(), " ", "on"_key, " ", duration, ". ");
    // The link carries nothing of the message, as its handler opens the same popup for every
    // effect.
    line.paragraph.addLink(
        {{{getBase("remove_paternoster"_key) + u'?', ChatColors::link}}, &QXChatRoom::onClickClearEffect});
}

void endOfEffect(Line &line, const Message &message)
{
    if (!message.effect || !message.effect->slot())
        return;
    line.span(ChatColors::system, "period_of_paternoster_work_ended_prefix"_key, " «", message.effect->slot()->title(),
              "» ", "period_of_paternoster_work_ended_caster"_key, " ")
        .nick(message.effect->from())
        .span(ChatColors::system, " ", "period_of_paternoster_work_ended_postfix"_key, ".");
}

void systemNotice(Line &line, const Message &message)
{
    // With no user to insert, the text is written whole and keeps its percent signs. Otherwise
    // they mark the places of the nicks: "%from% met %to%" splits into an empty piece, "from", "
    // met ", "to" and an empty piece. A place whose user is missing is written as the plain word.
    if (!message.from && !message.to) {
        line.text(ChatColors::system, message.text);
        return;
    }
    for (const QString &piece : message.text.split(u'%')) {
        if (message.from && piece == u"from")
            line.nick(message.from);
        else if (message.to && piece == u"to")
            line.nick(message.to);
        else
            line.text(ChatColors::system, piece);
    }
}

// isPrivate matters to normal messages alone; the other templates draw the same line either way.
void draw(Line &line, const Message &message, bool isPrivate)
{
    switch (message.type) {
    case Message::NORMAL:
        return normal(line, message, isPrivate);
    case Message::BAN:
        return ban(line, message);
    case Message::PRESENT:
        return present(line, message);
    case Message::QUEST:
        return quest(line, message);
    case Message::PENALTY:
        return penalty(line, message);
    case Message::MSG_QUEEN_STAKE:
        return queenStake(line, message);
    case Message::REC:
        return reputation(line, message);
    case Message::ADD_REC:
        return recommendations(line, message);
    case Message::MSG_ADD_STAKE_MODER:
        return policeVote(line, message);
    case Message::MSG_POLICE:
        return complaint(line, message);
    case Message::MSG_START_EFFECT:
        return startOfEffect(line, message);
    case Message::MSG_END_EFFECT:
        return endOfEffect(line, message);
    case Message::MSG_SYSTEM:
        return systemNotice(line, message);
    default:
        return; // The other types keep their place in the room as empty lines.
    }
}

// Holds keys and not texts, so the phrase is looked up when a line is drawn.
struct PenaltyPhrases {
    TextKey forViewer;
    TextKey forOthers;
};

/// By kind of penalty, from 1.
const std::array<PenaltyPhrases, 5> penaltyPhrases{{
    {"slaps_your_ass"_key, "slaps_somebody_ass"_key},
    {"kick_you"_key, "kick_somebody"_key},
    {"flog_you_with_rod"_key, "flog_somebody_with_rod"_key},
    {"mix_you_with_mud"_key, "mix_somebody_with_mud"_key},
    {"roll_you_in_asphalt"_key, "roll_somebody_in_asphalt"_key},
}};

} // namespace

RichParagraph QXChatRoom::getParagraphFromMessage(const QXChatMessage &message, bool drawnAsPrivate)
{
    RichParagraph paragraph;
    // The fraction is cut off first, since formatting without decimals would round: 1500.7 gives
    // "1500", not "1501". The 'f' format keeps a large time from being written with an exponent. A
    // message without a time sets no id.
    if (message.time)
        paragraph.id = QString::number(std::trunc(*message.time), 'f', 0);
    drawMessage(paragraph, message, drawnAsPrivate);
    return paragraph;
}

void QXChatRoom::drawMessage(RichParagraph &paragraph, const QXChatMessage &message, bool drawnAsPrivate)
{
    Line line{paragraph};
    draw(line, message, drawnAsPrivate);
}

QString QXChatRoom::getPenaltyStr(int penaltyType, const QString &targetId, int fame)
{
    // The kinds run from 1 to 5, so 0 and 6 give an empty phrase and never reach the index below,
    // where kind 2 reads entry 1.
    if (penaltyType < 1 || penaltyType > std::ssize(penaltyPhrases))
        return {};
    const PenaltyPhrases &phrases = penaltyPhrases[penaltyType - 1];
    if (!QX::app().isMe(targetId))
        return u" %1  "_s.arg(getBase(phrases.forOthers));
    // The arg with three texts fills all places in one pass, so a percent sign within the phrase
    // is not taken for a place.
    return u" %1 (%2 %3)"_s.arg(getBase(phrases.forViewer), QString::number(fame), getBase("of_fame"_key));
}

void QXChatRoom::onClickClearEffect()
{
    QX::app().popuper().open<PopUpClearEffect>();
}
