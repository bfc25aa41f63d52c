/*
 * Opens and closes channels for a client, lists a channel's programme and sells VIP status.
 * Opening one puts the client in the channel's room first and then adds what is at hand, so a
 * reply without an address is still a success, while null is a refusal.
 */
#include "service/Answer.h"
#include "tv/quality/VIPPrice.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace service {

namespace {

/// Takes a channel id and the wish for high quality, which is granted to VIPs.
Value needPlayCamera(Call &call)
{
    World &world = call.world;
    const Channel *channel = world.channel(call.args[0].toText());
    const bool isVip = call.me.isVip(world.now());
    // Channels up to level 1 are open to everybody; higher ones need VIP status or a rank above
    // Member.
    if (!channel || (channel->level() > 1 && !isVip && call.me.rank <= Rank::Member))
        return Value::null();

    world.rooms().watch(call.client, channel->id());

    Value reply = Value::record();
    // Calling an unset std::function would throw, hence the test. High quality takes the wish, VIP
    // status and a channel that has it; rank alone does not count.
    if (world.streamAddress)
        reply.set(u"url"_s, world.streamAddress(*channel, call.args[1].toBool() && isVip && channel->hasHighQuality()));
    if (const QString title = channel->showTitle(world.now(), call.client.edition); !title.isNull())
        reply.set(u"show"_s, Value::record({{"title", title}}));
    return reply;
}

Value needStopCamera(Call &call)
{
    // The empty id stands for no channel.
    call.world.rooms().watch(call.client, {});
    return true;
}

Value getTVProgram(Call &call)
{
    const Channel *channel = call.world.channel(call.args[0].toText());
    if (!channel)
        return Value::null();

    const Time now = call.world.now();
    Value programme = Value::record();
    // The keys are whole seconds, cut down from milliseconds: 1500 becomes "1".
    for (const Channel::Show &show : channel->shows(now - 3h, now + 8h, call.client.edition))
        programme.set(QString::number(stamp(show.start) / 1000), show.title);
    return programme;
}

Value buyVIP(Call &call)
{
    enum Reply { NoCoins = 1, Bought = 2 };

    if (!call.world.charge(call.me, vipPrice, u"VIP"_s))
        return NoCoins;
    // The 30 days count from now, whatever was left of an earlier term.
    call.me.vipSince = call.world.now();
    call.me.vipDuration = std::chrono::days(30);
    call.world.changed(call.me);
    return Bought;
}

} // namespace

Answers channelAnswers()
{
    return {
        {"needPlayCamera", needPlayCamera},
        {"needStopCamera", needStopCamera},
        {"getTVProgram", getTVProgram},
        {"buyVIP", buyVIP, members(8)},
    };
}

} // namespace service
