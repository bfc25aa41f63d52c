#pragma once

#include <QCoreApplication>

/// Whether what is posted now would never be delivered, because the application is being destroyed or is gone.
/// Qt destroys what is still posted then under the lock of the posted events, so a functor that posts anything as it
/// dies hangs the program for good. What would be left to the event loop is done at once or dropped instead.
///
/// Between the end of `exec` and the application's destruction events are still posted and never delivered: they
/// are safe only on objects that die before the application, which removes them unlocked.
inline bool noEventLoopWillRun()
{
    return QCoreApplication::closingDown() || !QCoreApplication::instance();
}
