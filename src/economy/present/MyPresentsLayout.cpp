/*
 * Fetches the own presents at each display and adjusts the grid for single gifts and sales in
 * between.
 */
#include "economy/present/MyPresentsLayout.h"

#include "core/QX.h"
#include "core/translator/QXTranslator.h"

std::function<void()> MyPresentsLayout::removePresent(const QString &id)
{
    const auto isIt = [id](const MyPresentModel &present) { return present.id() == id; };
    const int position = tile()->indexOf(isIt);
    // A present that is not in the grid gets an undo that does nothing, so the caller need not
    // check.
    if (position < 0)
        return [] {};
    const auto removed = tile()->removeAt(position);
    // A fetch in between knows better.
    return [page = QPointer(this), removed, position, isIt] {
        // The grid may have shrunk meanwhile: position 5 in a grid of 3 becomes 3, its end.
        if (page && page->tile()->indexOf(isIt) < 0)
            page->tile()->insert(std::min(position, page->tile()->count()), removed);
    };
}

void MyPresentsLayout::addPresentFMS(const Value &record)
{
    if (holdsList())
        tile()->insert(0, MyPresentModel::createFromFMS(record));
}

void MyPresentsLayout::addedToDisplay()
{
    QX::app().connector().call("getPresents", reply::ifAlive(this, &MyPresentsLayout::onGetPresents));
}

#include "moc_MyPresentsLayout.cpp"
