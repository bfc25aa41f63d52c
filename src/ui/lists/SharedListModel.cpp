/*
 * Serves model data from the objects that a subclass hands out through `objectAt`; views and QML
 * callers both pass through the bounds check in `get`.
 */
#include "ui/lists/SharedListModel.h"

#include <QQmlEngine>

namespace {
constexpr int itemRole = Qt::UserRole;
}

SharedListModel::SharedListModel(QObject *parent)
    : QAbstractListModel(parent)
{
    // Each of these signals follows the change itself, so a handler of `countChanged` reads the
    // new count.
    connect(this, &SharedListModel::modelReset, this, &SharedListModel::countChanged);
    connect(this, &SharedListModel::rowsInserted, this, &SharedListModel::countChanged);
    connect(this, &SharedListModel::rowsRemoved, this, &SharedListModel::countChanged);
}

QVariant SharedListModel::data(const QModelIndex &index, int role) const
{
    return role == itemRole ? QVariant::fromValue(get(index.row())) : QVariant();
}

QHash<int, QByteArray> SharedListModel::roleNames() const
{
    return {{itemRole, "item"}};
}

QObject *SharedListModel::get(int row) const
{
    if (row < 0 || row >= count())
        return nullptr;
    QObject *object = objectAt(row);
    // Without this the QML engine could claim a parentless object returned by an invokable and
    // garbage-collect it while C++ still shares it.
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}

#include "moc_SharedListModel.cpp"
