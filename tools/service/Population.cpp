/*
 * Fills a world from the seed tables in a fixed order: crowns and bans, then seated regulars, then
 * chat history and logs. Ages and ban lengths in the tables count from the time of seeding, not
 * from the present, so the past does not shift when the world's clock has moved on.
 */
#include "service/Population.h"

#include "service/World.h"

using namespace Qt::StringLiterals;

namespace service {

namespace {

Account &accountIn(World &world, const Value &cell)
{
    return world.accounts().named(cell.toText());
}

Time timeOf(const World &world, const Value &row)
{
    return world.seededAt() - Seed::duration(row["ago"]);
}

void addStandings(World &world)
{
    for (const Value &row : world.seed().rows(u"crowns"_s)) {
        world.queenId = accountIn(world, row["queen"]).id;
        world.kingId = accountIn(world, row["king"]).id;
    }
    for (const Value &row : world.seed().rows(u"bans"_s)) {
        // Of a "2h" ban, 90 minutes are left half an hour after the seeding; after three hours the
        // rest is negative and the row is skipped.
        const auto left = world.seededAt() + Seed::duration(row["length"]) - world.now();
        if (left > std::chrono::milliseconds(0))
            world.ban(accountIn(world, row["account"]), left, &accountIn(world, row["by"]));
    }
}

void addRegulars(World &world)
{
    for (const Value &row : world.seed().rows(u"regulars"_s)) {
        Client &regular = world.rooms().add();
        // The channel must be set before `seat`, which works out the client's rooms from it.
        regular.channelId = row["channel"].toText();
        world.rooms().seat(regular, accountIn(world, row["account"]));
    }
}

void addHistory(World &world)
{
    // `Rooms::erase` finds a line by its time alone, so rows of the same age must not share one.
    // The first row gets 1 ms on top, the second 2 ms.
    std::chrono::milliseconds uniqueness{0};
    for (const Value &row : world.seed().rows(u"history"_s)) {
        world.rooms().post(row["room"].toText(), Value::record({{"from", world.record(accountIn(world, row["from"]))},
                                                                {"text", row["text"].toText()},
                                                                {"time", stamp(timeOf(world, row) + ++uniqueness)}}));
    }
}

QString withReferences(World &world, const QString &field)
{
    QStringList words = field.trimmed().split(u' ');
    for (QString &word : words) {
        if (word.startsWith(u'@'))
            word = Logs::reference(world.accounts().named(word.sliced(1)));
    }
    return words.join(u' ');
}

void addLogLines(World &world)
{
    // `Logs` puts each line in front without looking at its time, so the rows must run from oldest
    // to newest.
    for (const Value &row : world.seed().rows(u"logs"_s)) {
        // A cell "{5} @nick;100" becomes two fields: the action with that user's reference in
        // place of "@nick", and "100".
        QStringList fields = row["fields"].toText().split(u';');
        for (QString &field : fields)
            field = withReferences(world, field);
        world.logs().append(accountIn(world, row["account"]), row["log"].toText(), timeOf(world, row), fields);
    }
    for (const Value &row : world.seed().rows(u"privates"_s)) {
        world.logs().appendPrivate(accountIn(world, row["from"]), accountIn(world, row["to"]), timeOf(world, row),
                                   row["text"].toText());
    }
}

} // namespace

void populate(World &world)
{
    addStandings(world);
    addRegulars(world);
    addHistory(world);
    addLogLines(world);
}

} // namespace service
