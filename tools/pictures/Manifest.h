#pragma once

#include "Recipe.h"

/// Reads the list of pictures, whose format is described at the top of resources/pictures/manifest.txt.
namespace Manifest {

/// Throws a Failure that quotes the first faulty entry.
QList<Recipe> parse(QString text);

} // namespace Manifest
