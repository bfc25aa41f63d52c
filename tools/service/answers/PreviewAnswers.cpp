#include "service/Answer.h"
#include "service/video/Frame.h"

#include <QBuffer>

namespace service {

namespace {

constexpr QSize previewSize(160, 90);

Value previewOf(const Channel *channel)
{
    if (!channel)
        return Value::null();
    QBuffer jpeg;
    paintPoster(*channel, previewSize).save(&jpeg, "JPEG");
    return jpeg.data();
}

/// Takes a list of ids and the batch's key. Only channels have previews.
Value getPrevs(Call &call)
{
    Value pictures = Value::list();
    for (const Value &id : call.args[0].values())
        pictures.append(previewOf(call.world.channel(id.toText())));
    return Value::record({{"list", pictures}, {"key", call.args[1]}});
}

/// Takes the same. No legion has an emblem of its own.
Value getEmblems(Call &call)
{
    return Value::record({{"list", Value::list(ValueList(call.args[0].size(), Value::null()))}, {"key", call.args[1]}});
}

} // namespace

Answers previewAnswers()
{
    return {{"getPrevs", getPrevs}, {"getEmblems", getEmblems}};
}

} // namespace service
