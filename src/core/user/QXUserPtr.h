/*
 * Names the shared pointer to a user without needing the class's definition.
 */
#pragma once

#include <memory>

class QXUser;

using QXUserPtr = std::shared_ptr<QXUser>;
