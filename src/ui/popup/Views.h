#pragma once

#include <QVariantMap>

class QObject;
class QQuickItem;

/// The one rule that finds the view of a popup or a page: an object of class `Foo` is drawn by FooView.qml, or else by
/// the view of its nearest base class that has one.
namespace Views {

/// Makes the view a child of `host`. Null, with a warning, when there is none or it does not load.
QQuickItem *create(QObject &shown, QQuickItem &host, QVariantMap properties);

} // namespace Views
