/*
 * Prices the bans of one user, sends them to the server and runs the administrators' account
 * tools. On creation the user's record is fetched, and the reply refreshes the user and, for an
 * administrator, the camera fields. Offers are computed on each read from the tariff, the target's
 * moderator level, the signed-in user's status and the anonymity, so offersChanged has to follow
 * changes of these. The camera ban and the hard and IP bans close the popup once sent, and a lost
 * request brings it back.
 */
#include "community/ban/QXPopupBan.h"

#include "community/Tariff.h"
#include "core/QX.h"
#include "core/translator/QXTranslator.h"
#include "core/user/QXUserMe.h"
#include "utils/TimeUtils.h"
#include "utils/WordUtils.h"

using namespace Qt::StringLiterals;
using namespace reply;

namespace {

/// Whole hours are written without their "0 минут".
QString durationText(std::chrono::seconds duration)
{
    // Rounding down and comparing tells whole hours from the rest: 7200 seconds give 2 hours and
    // equal them, while 5400 give 1 hour, differ, and go to getTimeStr.
    const auto hours = std::chrono::floor<std::chrono::hours>(duration);
    if (hours != duration)
        return TimeUtils::getTimeStr(static_cast<double>(duration.count()));
    return WordUtils::getFullCorrectWord(
        static_cast<int>(hours.count()),
        {Str::getBase("hour"_key), Str::getBase("hours"_key), Str::getBase("hours2"_key)});
}

} // namespace

QXPopupBan::QXPopupBan()
    : m_cloneDP{Str::getBase("auto_clone"_key), Str::getBase("clone"_key), Str::getBase("not_clone"_key)}
    , m_showInListDP{Str::getBase("auto_show_in_lists"_key), Str::getBase("show_in_lists"_key),
                     Str::getBase("do_not_show_in_lists"_key)}
{
    // The prices in the list depend on anonim and on the moderators, so both have to announce the
    // list anew.
    connect(this, &QXPopupBan::anonimChanged, this, &QXPopupBan::offersChanged);
    connect(&QX::app(), &QX::moderatorsChanged, this, &QXPopupBan::offersChanged);
}

void QXPopupBan::created()
{
    QX::app().connector().call("getUser", keep(this, &QXPopupBan::onGetUser), user()->id());
}

void QXPopupBan::onGetUser(const Value &result)
{
    // Any other record would turn the bans on somebody else.
    if (const Value record = result["user"]; record["id"].toText() == user()->id())
        user()->importFromFMS(record);
    if (QX::app().me().admin()) {
        setCamName(WordUtils::label(result["camName"].toText()));
        setIsCamVirtual(result["ban"].toBool());
    }
}

QVariantList QXPopupBan::offers() const
{
    const QX &app = QX::app();
    // A user who is not among the moderators gets level 0.
    const int targetLevel = app.moderators().value(user()->id());
    QVariantList offers;
    for (const Tariff::Ban &ban : Tariff::bans) {
        offers.append(QVariantMap{
            {u"type"_s, static_cast<int>(ban.type)},
            {u"title"_s, Str::getBase("for_duration"_key).arg(durationText(ban.duration))},
            {u"price"_s, Tariff::banPrice(ban, targetLevel, app.isModerator(app.me().id()), anonim())},
        });
    }
    return offers;
}

QString QXPopupBan::cameraBanTitle()
{
    return Str::getBase("ban_camera"_key).arg(durationText(Tariff::cameraBanDuration));
}

int QXPopupBan::cameraBanPrice()
{
    return Tariff::cameraBanPrice;
}

// The type is the number that offers() gives under "type", turned back into the enumeration.
void QXPopupBan::ban(int type)
{
    QX::app().connector().ban(user()->id(), QXBanType{type}, anonim());
}

void QXPopupBan::cameraBan()
{
    const bool isSent =
        QX::app().connector().call("cameraban", {{1, noCoins}, {3, noAdmin}, {lost, comesBack(this)}}, user()->id());
    if (isSent)
        hide();
}

void QXPopupBan::hardBan()
{
    requestAndClose(u"hardban"_s);
}

void QXPopupBan::hardUnban()
{
    requestAndClose(u"hardunban"_s);
}

void QXPopupBan::banByIp()
{
    requestAndClose(u"banByIp"_s);
}

void QXPopupBan::requestAndClose(const QString &name)
{
    const bool isSent = QX::app().connector().call(name, {{false, noAdmin}, {lost, comesBack(this)}}, user()->id());
    if (isSent)
        hide();
}

void QXPopupBan::markCameraVirtual(bool isVirtual)
{
    // Only reply 3 changes the flag, so the view keeps the old state until the server confirms,
    // and also after a refusal.
    const Handler onMark{
        {1, noAdmin},
        {2, text("webcam_not_enabled"_key)},
        {3, ifAlive(this, [this, isVirtual] { setIsCamVirtual(isVirtual); })},
    };
    QX::app().connector().call(isVirtual ? "addVirtualCamera" : "removeVirtualCamera", onMark, user()->id());
}

void QXPopupBan::setNoClone(int choice)
{
    // Puts back the drop-down that the tap moved.
    const auto putBack = [user = user()] { Q_EMIT user->isNoCloneChanged(); };
    // Two failures must undo the tap: a lost request calls putBack through the handler, and one
    // that could not be sent is caught by the result below. putBack holds the user itself, so it
    // does not depend on the popup.
    const bool isSent = QX::app().connector().call("setNoClone", {{1, noAdmin}, {lost, putBack}}, user()->id(), choice);
    if (!isSent)
        putBack();
}

void QXPopupBan::setShowInList(int choice)
{
    QX::app().connector().call("setShowInList", {{1, noAdmin}}, user()->id(), choice);
}

#include "moc_QXPopupBan.cpp"
