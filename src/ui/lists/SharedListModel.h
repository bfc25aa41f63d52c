#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

/// What QML sees of a `SharedList`: rows with the one role `item`, and their `count`.
class SharedListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Lists are filled in C++")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    int count() const { return rowCount(); }

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// The object of a row, or null outside the list.
    Q_INVOKABLE QObject *get(int row) const;

Q_SIGNALS:
    void countChanged();
    /// Every view has heard of a row's removal, and the list is about to let go of its object.
    void aboutToRelease();

protected:
    explicit SharedListModel(QObject *parent);

    virtual QObject *objectAt(int row) const = 0;
};
