/*
 * Gathers seed tables and the world's present state into the arguments of one `init` callback.
 * Each helper builds a fresh Value from a seed table or from the channels, and `greet` passes them
 * on by position, so their order there is part of the protocol with the client.
 */
#include "service/Greeting.h"

#include "service/World.h"

using namespace Qt::StringLiterals;

namespace service {

namespace {

constexpr int protocolVersion = 107;

// Only the bounds go into the list, so the order of the seed's rows is all that tells the levels
// apart.
Value fameThresholds(const Seed &seed)
{
    Value thresholds = Value::list();
    for (const Value &row : seed.rows(u"fameLevels"_s))
        thresholds.append(row["below"]);
    return thresholds;
}

Value presentPrices(const Seed &seed)
{
    Value prices = Value::record();
    for (const Value &row : seed.rows(u"presentKinds"_s))
        prices.set(row["kind"].toText(), row["price"]);
    return prices;
}

Value effects(const Seed &seed)
{
    Value effects = Value::record();
    for (const Value &row : seed.rows(u"effects"_s)) {
        // A length of "90s" goes out as the number 90000, since `Seed::duration` counts in
        // milliseconds.
        effects.set(row["kind"].toText(), Value::record({{"price", row["price"]},
                                                         {"time", Seed::duration(row["length"]).count()},
                                                         {"moder", row["moderatorsOnly"].toBool()}}));
    }
    return effects;
}

Value settings(const World &world, Edition edition)
{
    Value channels = Value::record();
    for (const Channel &channel : world.channels())
        channels.set(channel.id(), channel.record(world.now(), edition));
    return Value::record(
        {{"delayGeneral", 20}, {"delayPrivate", 5}, {"noOfferAccept", true}, {"tvchannels", channels}});
}

} // namespace

void greet(World &world, const Client &client)
{
    const Seed &seed = world.seed();
    const QString pageAddress = u"http://vorlano.test/"_s;
    client.tell(u"init"_s, fameThresholds(seed), protocolVersion, presentPrices(seed), pageAddress, world.queenId,
                world.kingId, world.accounts().moderatorLevels(), effects(seed), stamp(world.now()),
                settings(world, client.edition));
}

} // namespace service
