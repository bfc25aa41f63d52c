/*
 * Builds received presents from server records and sends the requests that sell one or take it off
 * its place. Replies come back as numbers, which the handlers map to messages or to changes of the
 * model. A sale also works on the own profile's page, which drops the present and returns the
 * function that undoes this.
 */
#include "economy/present/MyPresentModel.h"

#include "core/QX.h"
#include "core/translator/QXTranslator.h"
#include "economy/Rates.h"
#include "economy/present/MyPresentsLayout.h"
#include "economy/present/QXPresentTable.h"
#include "profile/PopUpMeUserInfo.h"
#include "ui/popup/QXPopuper.h"

using namespace reply;

namespace {

constexpr double firstPlaceX = 10;

Row somebodyElsesPresent()
{
    return {1, text("this_present_is_not_for_you"_key)};
}

} // namespace

std::shared_ptr<MyPresentModel> MyPresentModel::createFromFMS(const Value &record)
{
    auto present = makeShared<MyPresentModel>();
    present->setId(record["id"].toText());
    present->setSlot(QX::app().presentTable().getSlot(record["type"].toText()));
    if (const Value giver = record["fromUser"]; giver.isRecord())
        present->setFrom(QXUser::createFromFMS(giver));
    present->setX(record["x"].toReal());
    present->setY(record["y"].toReal());
    present->setZ(record["z"].toReal());
    return present;
}

bool MyPresentModel::sortByAppend(const MyPresentModel &first, const MyPresentModel &second)
{
    // Two placed presents count as equal, and so do two unplaced ones, which leaves their order to
    // the sort.
    return first.isPlaced() && !second.isPlaced();
}

int MyPresentModel::resale(int price)
{
    return Rates::resale(price);
}

void MyPresentModel::sell() const
{
    // A sale that cannot leave while the link is down keeps its present in the grid, and one whose link is lost
    // before the reply puts it back.
    const auto putBack = std::make_shared<std::function<void()>>([] {});
    // The handler must exist before the call, but the undo function only after it. Both share this
    // pointer, whose function does nothing until it is filled in below.
    const Handler onSellPresent{{8, guest}, {lost, [putBack] { (*putBack)(); }}};
    const bool isSent = QX::app().connector().call("sellPresent", onSellPresent, id());
    const auto *profile = QX::app().popuper().current<PopUpMeUserInfo>();
    if (MyPresentsLayout *presents = profile ? profile->presentsLayout() : nullptr; presents && isSent)
        *putBack = presents->removePresent(id());
}

void MyPresentModel::unappend()
{
    const auto leavePlace = [this] {
        setX(qQNaN());
        setY(qQNaN());
    };
    const Handler onUnappendPresent{somebodyElsesPresent(), {2, ifAlive(this, leavePlace)}};
    // Two not-a-number coordinates ask for no place at all. The model's own coordinates change
    // only on reply 2.
    QX::app().connector().call("appendPresent", onUnappendPresent, id(), qQNaN(), qQNaN());
}

void MyPresentModel::onAppendPresent(const Value &result)
{
    // Any reply but 1 sets x to 10, which is enough for isPlaced() to hold.
    const Handler table{somebodyElsesPresent(), {otherwise, [this] { setX(firstPlaceX); }}};
    table(result);
}

#include "moc_MyPresentModel.cpp"
