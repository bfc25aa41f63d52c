#include "economy/present/MyPresentsLayout.h"

#include "core/QX.h"
#include "core/translator/QXTranslator.h"

void MyPresentsLayout::removePresent(const QString &id)
{
    tile()->removeAt(tile()->indexOf([&id](const MyPresentModel &present) { return present.id() == id; }));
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
