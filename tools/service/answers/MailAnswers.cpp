/*
 * Serves each account's letter box: listing, opening, deleting and sending letters. A sent letter
 * exists as two copies with separate ids and read marks, so deleting or opening one leaves the
 * other alone. Listings carry headings keyed by letter id, and the text travels only when a letter
 * is opened.
 */
#include "profile/Prices.h"
#include "service/Answer.h"

using namespace Qt::StringLiterals;

namespace service {

namespace {

/// The client reads 0 as too few coins, so success has another code.
enum Reply { NoCoins = 1, Banned = 2, Sent = 3, NoSuchUser = 4, Guest = 8 };

constexpr int maxTitleLength = 50;
constexpr int maxLetterLength = 10'000;
constexpr int sendMailAction = 30;

/// The body is fetched when the letter is opened.
Value heading(const Account::Letter &letter, const World &world)
{
    return Value::record({{"user", world.record(*letter.other)},
                          {"title", letter.title},
                          {"ts", stamp(letter.time)},
                          {"isRead", letter.isRead},
                          {"isMe", letter.isMine}});
}

Value headings(const Call &call, bool withRead)
{
    Value letters = Value::record();
    // `std::as_const` keeps the loop from detaching the list, which would copy all the letters if
    // it were shared.
    for (const Account::Letter &letter : std::as_const(call.me.letters)) {
        if (withRead || !letter.isRead)
            letters.set(letter.id, heading(letter, call.world));
    }
    return letters;
}

Value getNewMails(Call &call)
{
    return headings(call, false);
}

Value getMails(Call &call)
{
    return headings(call, true);
}

/// Takes a letter's id, and marks the letter read.
Value getMailBody(Call &call)
{
    for (Account::Letter &letter : call.me.letters) {
        if (letter.id == call.args[0].toText()) {
            letter.isRead = true;
            return letter.text;
        }
    }
    return Value::null();
}

Value removeMail(Call &call)
{
    const QString id = call.args[0].toText();
    // An id that matches no letter is passed over in silence. The unread count is taken after the
    // removal, so it no longer includes the letter.
    if (call.me.letters.removeIf([&](const Account::Letter &letter) { return letter.id == id; }) > 0)
        call.world.tell(call.me, u"onRemoveMail"_s, id, call.me.unreadLetters());
    return {};
}

/// Takes the recipient's id, the title and the body. The sender keeps a copy.
Value sendMail(Call &call)
{
    World &world = call.world;
    Account *to = call.account(0);
    if (!to)
        return NoSuchUser;
    if (call.me.isBanned(world.now()))
        return Banned;
    // Charged after the checks, so a refused letter is free, and before delivery, so an unpaid one
    // reaches no box.
    if (!world.charge(call.me, Prices::letter, Logs::action(sendMailAction, to)))
        return NoCoins;

    // Puts one copy into `box`, with `other` as the opposite party. The sender's copy starts out
    // as read, so `getNewMails` leaves it out. Overlong text is cut, not refused: a title of 60
    // characters keeps its first 50.
    const auto deliver = [&](Account &box, Account &other, bool isMine) {
        box.letters.append({.id = world.accounts().nextItemId(),
                            .other = &other,
                            .title = call.args[1].toText().left(maxTitleLength),
                            .text = call.args[2].toText().left(maxLetterLength),
                            .time = world.now(),
                            .isRead = isMine,
                            .isMine = isMine});
        const Account::Letter &letter = box.letters.constLast();
        world.tell(box, u"onAddMail"_s, heading(letter, world), box.unreadLetters(), letter.id);
    };
    deliver(*to, call.me, false);
    deliver(call.me, *to, true);
    return Sent;
}

} // namespace

Answers mailAnswers()
{
    return {
        {"getNewMails", getNewMails},           {"getMails", getMails},     {"getMailBody", getMailBody},
        {"sendMail", sendMail, members(Guest)}, {"removeMail", removeMail},
    };
}

} // namespace service
