#pragma once

#include "platform/EventLoop.h"

#include <QObject>

#include <memory>
#include <utility>

/// Makes a shared QObject that is deleted from the event loop once its last owner has let go, so that it may lose
/// that owner inside one of its own calls, as a popup does that closes itself in its click. When no event loop will
/// run any more it is deleted at once.
template <typename T, typename... Args>
std::shared_ptr<T> makeShared(Args &&...args)
{
    return std::shared_ptr<T>(new T(std::forward<Args>(args)...), [](T *object) {
        if (noEventLoopWillRun())
            delete object;
        else
            object->deleteLater();
    });
}
