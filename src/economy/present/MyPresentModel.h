#pragma once

#include "core/user/QXUser.h"
#include "economy/present/QXPresentSlot.h"

/// A present that somebody has received.
class MyPresentModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes from the server")

    OBSERVABLE(QString, id, setId)
    /// None for a kind that this client does not know.
    OBSERVABLE(QXPresentSlot *, slot, setSlot, nullptr)
    /// The giver, if the server names one.
    OBSERVABLE_SHARED(QXUser, from, setFrom)
    /// Where its owner has put it on show; not-a-number while it is nowhere.
    OBSERVABLE(double, x, setX, qQNaN())
    OBSERVABLE(double, y, setY, qQNaN())
    OBSERVABLE(double, z, setZ)

public:
    static std::shared_ptr<MyPresentModel> createFromFMS(const Value &record);

    bool isPlaced() const { return !std::isnan(x()); }
    /// Placed presents come before the others.
    static bool sortByAppend(const MyPresentModel &first, const MyPresentModel &second);

    /// The coins that a present of that price sells for.
    Q_INVOKABLE static int resale(int price);
    /// Once the request has left, the present leaves the own profile's page at once, whatever the server will say;
    /// only a link lost before the reply puts it back.
    Q_INVOKABLE void sell() const;

    // These editions have no control that places a present or takes it off its place.
    void unappend();
    void onAppendPresent(const Value &result);
};
