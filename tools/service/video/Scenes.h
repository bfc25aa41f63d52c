#pragma once

#include <QString>

namespace service {

class Canvas;

/// Paints the scene of that name, or the first one for a name that no scene has.
void paintScene(const QString &name, Canvas &canvas);

} // namespace service
