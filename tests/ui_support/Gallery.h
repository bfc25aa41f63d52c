#pragma once

#include "ui_support/TestWindow.h"

#include <functional>
#include <memory>

class QXPopup;

/// Shows a thing at phone and at tablet size, in Russian and in Ukrainian, each time after the window has been resized
/// to another size and then to that one before a frame, and fails the test on a raw bundle key, on text that leaves its
/// label, its popup's frame or the window, and on a wrapping label that its layout has not made as tall as its lines.
/// With VORLANO_SCREENSHOTS=folder in the environment it also writes `<name>-<ru|uk>-<phone|tablet>.png` there.
/// Callbacks run once for each language.
namespace gallery {

/// The popup that `make` returns, on a layer of its own.
void popup(const QString &name, const std::function<std::shared_ptr<QXPopup>()> &make);

/// Whatever `open` puts on the given layer, where it may go on to answer calls and to tap.
void popup(const QString &name, QXPopuper &popuper, const std::function<void(WindowDriver &)> &open);

/// A piece of QML, as for `TestWindow::load`.
void view(const QString &name, const QString &qml, const QVariantMap &properties = {});

/// A window that is up already, after `prepare`.
void window(const QString &name, WindowDriver &driver, const std::function<void()> &prepare = {});

/// What the gallery objects to in the window as it is now.
QStringList faults(WindowDriver &driver);

} // namespace gallery
