/*
 * Turns a reply into the grid's presents and sets the page's state to match.
 */
#include "economy/present/ReceivedPresentsPage.h"

#include "rtmp/Value.h"

void ReceivedPresentsPage::onGetPresents(const Value &records)
{
    std::vector<std::shared_ptr<MyPresentModel>> presents;
    for (const Value &record : records.values())
        presents.push_back(MyPresentModel::createFromFMS(record));
    if (presents.empty()) {
        setState(Empty);
        return;
    }

    // A stable sort keeps the reply's order within each group: unplaced A, placed B, unplaced C
    // become B, A, C.
    std::ranges::stable_sort(presents, MyPresentModel::sortByAppend,
                             [](const auto &present) -> const MyPresentModel & { return *present; });
    m_tile.assign(std::move(presents));
    m_holdsList = true;
    setState(Normal);
}

#include "moc_ReceivedPresentsPage.cpp"
