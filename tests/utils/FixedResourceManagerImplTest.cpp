/*
 * Checks how a resource module is fetched, parsed and merged into the texts. load() only schedules
 * the fetch; request() lets it start and returns it, so signal spies can be attached in between.
 * The word for "hour" shows which texts are in force: "час" without the module, "часик" with it.
 */
#include "utils/FixedResourceManagerImpl.h"

#include "support/ExpectWarning.h"
#include "support/TestPlatform.h"
#include "support/Testing.h"
#include "utils/ResourceModuleLoad.h"
#include "utils/Str.h"

#include <QSignalSpy>

namespace {

class ResourceModuleTest : public testing::Test
{
protected:
    ResourceModuleLoad *load(bool update = true) { return manager.loadResourceModule(url, u"ru_RU"_s, update); }

    ScriptedHttp::Request &request()
    {
        // Advancing by nothing still runs what is due now, and that is when the scheduled fetch
        // goes out.
        platform.clock().advance(0ms);
        return platform.http().requests.back();
    }

    static QString hourWord() { return Str::getBase("hour"_key); }

    const QUrl url{u"http://127.0.0.1/extra.json"_s};
    const QByteArray module = R"({"hour": "часик"})";
    const QString errorText = u"Unable to load resource module from http://127.0.0.1/extra.json"_s;
    TestPlatform platform;
    FixedResourceManagerImpl manager{platform.bundles()};
};

} // namespace

TEST_F(ResourceModuleTest, FetchesAtTheNextTurnAndChangesTheTexts)
{
    // Held by a guarded pointer because the notifier is deleted after it completes, once events
    // are flushed.
    const QPointer notifier = load();
    const QSignalSpy progressed(notifier.data(), &ResourceModuleLoad::progressed);
    const QSignalSpy completed(notifier.data(), &ResourceModuleLoad::completed);
    EXPECT_TRUE(platform.http().requests.empty());

    EXPECT_EQ(request().url, url);
    request().answer(module);
    // value(0) gives an empty list if no signal came, so the comparison fails without reading out
    // of range.
    EXPECT_EQ(progressed.value(0), (QVariantList{module.size(), module.size()}));
    EXPECT_EQ(completed.size(), 1);
    EXPECT_EQ(hourWord(), u"часик"_s);
    EXPECT_TRUE(manager.resourceModules().value(url).has_value());

    flushEvents();
    EXPECT_TRUE(notifier.isNull());
}

TEST_F(ResourceModuleTest, WithoutUpdateTheTextsWaitForTheNextOne)
{
    load(false);
    request().answer(module);
    EXPECT_EQ(hourWord(), u"час"_s);
    // The module is already stored at this point; it takes effect with this update of the bundles.
    platform.bundles().update();
    EXPECT_EQ(hourWord(), u"часик"_s);
}

TEST_F(ResourceModuleTest, AModuleThatDoesNotParseFailsAndChangesNoText)
{
    // The bodies lack a closing brace, hold a number among the texts, and are an array. The second
    // shows that one bad value rejects the whole module, including its valid "hour".
    for (const char *body : {R"({"hour": "часик")", R"({"hour": "часик", "z": 1})", "[]"}) {
        const QSignalSpy failed(load(), &ResourceModuleLoad::failed);
        request().answer(body);
        EXPECT_EQ(failed.value(0), (QVariantList{0, 0, errorText})) << body;
    }
    platform.bundles().update();
    EXPECT_EQ(hourWord(), u"час"_s);
    EXPECT_TRUE(manager.resourceModules().contains(url));
}

TEST_F(ResourceModuleTest, AFailureThatNobodyListensForIsLogged)
{
    // Has to exist before the failure so that it catches the warning; no spy is attached to the
    // notifier this time.
    const ExpectWarning warning(errorText);
    load();
    request().fail();
}
