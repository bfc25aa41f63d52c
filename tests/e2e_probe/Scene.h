#pragma once

#include <QJsonArray>

class QQuickWindow;

/// Lists what can be seen in the window, from the back to the front: each item that has a text, an accessible name or
/// an object name, with the part of the screen where it shows and whether a tap would reach it.
QJsonArray describeScene(QQuickWindow &window);
