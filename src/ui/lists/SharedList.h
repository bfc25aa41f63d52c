#pragma once

#include "ui/lists/SharedListModel.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

/// A list of shared objects that views follow. Expose it as a `SharedListModel *`; a delegate takes its row with
/// `required property T item`.
template <typename T>
class SharedList : public SharedListModel
{
public:
    using Row = std::shared_ptr<T>;

    explicit SharedList(QObject *parent = nullptr)
        : SharedListModel(parent)
    {
    }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }

    const std::vector<Row> &rows() const { return m_rows; }
    const Row &at(int row) const { return m_rows.at(std::size_t(row)); }

    /// The position of the first row whose object satisfies the predicate, or -1.
    template <typename Predicate>
    int indexOf(Predicate matches) const
    {
        const auto found = std::find_if(m_rows.begin(), m_rows.end(), [&](const Row &row) { return matches(*row); });
        return found == m_rows.end() ? -1 : int(found - m_rows.begin());
    }

    /// Replaces all rows at once: the way to fill or to sort a long list.
    void assign(std::vector<Row> rows)
    {
        beginResetModel();
        m_rows.swap(rows);
        endResetModel();
    }

    /// Like `assign`, for a list that changes while it is being read: the views stay where they are scrolled to.
    void refresh(std::vector<Row> rows)
    {
        const int kept = std::min(count(), int(rows.size()));
        while (count() > kept)
            removeAt(count() - 1);
        std::swap_ranges(m_rows.begin(), m_rows.end(), rows.begin());
        if (kept > 0)
            Q_EMIT dataChanged(index(0), index(kept - 1));
        for (auto row = rows.begin() + kept; row != rows.end(); ++row)
            append(std::move(*row));
    }

    void clear() { assign({}); }

    void insert(int position, Row row)
    {
        position = std::clamp(position, 0, count());
        beginInsertRows({}, position, position);
        m_rows.insert(m_rows.begin() + position, std::move(row));
        endInsertRows();
    }

    void append(Row row) { insert(count(), std::move(row)); }

    /// Removes and returns a row; null, and no change, for a position outside the list such as -1.
    Row removeAt(int position)
    {
        if (position < 0 || position >= count())
            return nullptr;
        beginRemoveRows({}, position, position);
        Row removed = at(position);
        m_rows.erase(m_rows.begin() + position);
        endRemoveRows();
        Q_EMIT aboutToRelease();
        return removed;
    }

protected:
    QObject *objectAt(int row) const override { return at(row).get(); }

private:
    std::vector<Row> m_rows;
};
