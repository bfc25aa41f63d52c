/*
 * Lets users change their own profile and administrators view and edit anybody's. Users set their
 * sex and photo, or pay to learn who is behind an anonymous account, which is one that has an
 * `owner`. The administrators' reading and saving of a user go through one table of names and
 * fields, so a number added there is both shown and accepted. Saved changes are announced through
 * the world.
 */
#include "profile/Prices.h"
#include "service/Answer.h"

using namespace Qt::StringLiterals;

namespace service {

namespace {

enum Reply { Saved = 0, Refused = 1, NoSuchUser = 2 };

constexpr int revealAction = 8;

/// The numbers that an administrator may edit, under their names in a user's record.
constexpr std::pair<const char *, int Account::*> editableNumbers[]{
    {"money", &Account::coins},          {"fame", &Account::fame},
    {"reals", &Account::reals},          {"myrecs", &Account::reputation},
    {"recs", &Account::recommendations}, {"nickPrice", &Account::nickPrice},
};

Value setSex(Call &call)
{
    call.me.isWoman = call.args[0].toBool();
    call.world.changed(call.me);
    return {};
}

Value addPhoto(Call &call)
{
    // An empty text or the word "error" leaves the earlier photo in place.
    if (const QString photo = call.args[0].toText(); !photo.isEmpty() && photo != u"error") {
        call.me.extra.set(u"photo"_s, photo);
        call.world.changed(call.me);
    }
    return {};
}

Value showAnonim(Call &call)
{
    World &world = call.world;
    const Account *mask = call.account(0);
    // An account without an owner hides nobody, so it is turned down before any coins are taken.
    if (!mask || !mask->owner)
        return NoSuchUser;
    if (!world.charge(call.me, Prices::reveal, Logs::action(revealAction, mask)))
        return Refused;

    Value user = world.record(*mask).set(u"isAnonim"_s, false);
    // Adds the channel that the anonymous account is watching. If no client is signed in to it,
    // the loop adds nothing; if several are, the last one counts.
    for (const Client &client : world.rooms().clients()) {
        if (client.account == mask)
            user.set(u"channelId"_s, client.channelId);
    }
    return Value::record({{"user", user}, {"baseUser", world.record(*mask->owner)}});
}

Value getUserInfo(Call &call)
{
    Value info = Value::record();
    // An unknown id gives an empty record, not an error code.
    if (const Account *account = call.account(0)) {
        const Value personalData = Value::record({{"email", account->email}});
        info.set(u"user"_s, call.world.record(*account).set(u"pd"_s, personalData));
        if (account->owner)
            info.set(u"owner"_s, call.world.record(*account->owner));
    }
    return info;
}

Value getUserForEdit(Call &call)
{
    const Account *account = call.account(0);
    if (!account)
        return Value::record();
    Value record = Value::record({{"id", account->id}, {"cameraName", account->nick}, {"sex", account->isWoman}});
    for (const auto &[name, field] : editableNumbers)
        record.set(QString::fromLatin1(name), account->*field);
    return record;
}

/// Takes the record that `getUserForEdit` gave, with its numbers as text. A field that makes no sense stays as it was.
Value saveUser(Call &call)
{
    const Value record = call.args[0];
    Account *account = call.world.accounts().byId(record["id"].toText());
    if (!account)
        return NoSuchUser;

    if (const QString nick = record["cameraName"].toText().trimmed(); !nick.isEmpty())
        account->nick = nick;
    // Only a real boolean is taken, so a missing value is not read as false.
    if (record["sex"].isBool())
        account->isWoman = record["sex"].toBool();
    for (const auto &[name, field] : editableNumbers) {
        bool isNumber = false;
        // `isNumber` tells a typed zero from the 0 that `toInt` returns on failure: "0" sets the
        // field to 0, while "12x" or an empty text leaves it. Each field is judged by itself, so
        // one bad number does not hold back the others.
        if (const int number = record[name].toText().toInt(&isNumber); isNumber)
            account->*field = number;
    }
    call.world.changed(*account);
    return Saved;
}

/// Nobody owns a pet here.
Value unAppendPet(Call &)
{
    return Refused;
}

} // namespace

Answers profileAnswers()
{
    return {
        {"setSex", setSex, members({})},
        {"addPhoto", addPhoto, members({})},
        {"showAnonim", showAnonim, members(Refused)},
        {"getUserInfo", getUserInfo, atLeast(Rank::Administrator, false)},
        {"getUserForEdit", getUserForEdit, atLeast(Rank::Administrator, Refused)},
        {"saveUser", saveUser, atLeast(Rank::Administrator, Refused)},
        {"unAppendPet", unAppendPet},
    };
}

} // namespace service
