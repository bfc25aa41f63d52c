#include "platform/Shared.h"
#include "support/EndOfApplication.h"

#include <QPointer>

namespace {

TEST(Shared, IsDeletedFromTheEventLoopOnceItsLastOwnerLetsGo)
{
    auto object = makeShared<QObject>();
    const QPointer<QObject> watched = object.get();
    object.reset();
    EXPECT_TRUE(watched) << "deleted inside the call that let go";
    flushEvents();
    EXPECT_FALSE(watched);
}

// Qt destroys a functor that was posted and never delivered as the application dies, while it holds the lock of the
// posted events, which posting waits for.
TEST(Shared, LetGoWhileTheApplicationIsDestroyedIsDeletedAtOnce)
{
    static bool deleted = false;
    expectEndsWithTheApplication(
        [] {
            auto object = makeShared<QObject>();
            QObject::connect(object.get(), &QObject::destroyed, [] { deleted = true; });
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [object] {}, Qt::QueuedConnection);
        },
        [] { return deleted; });
}

} // namespace
