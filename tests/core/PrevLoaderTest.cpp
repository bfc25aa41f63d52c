/*
 * Checks how picture requests are batched, answered, cached and withdrawn. A preview request waits
 * for its batch, so the clock has to advance before there is anything to answer, while an emblem
 * request can be answered at once. A reply lists its pictures in the order of the ids and repeats
 * the key of its batch. Both loaders are of one class and differ in server call and cache
 * lifetime.
 */
#include "core/preview/PrevLoader.h"

#include "app_support/ServiceTest.h"
#include "ui/Assets.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The shared pointer gives the callback an identity, so the same one can be passed to
// stopLoadPrev() later. The list is held by reference and must outlive it.
PrevLoader::Callback collectInto(QByteArrayList &pictures, const QByteArray &tag = {})
{
    return std::make_shared<PrevLoader::Callback::element_type>(
        [&pictures, tag](const QByteArray &image) { pictures.append(tag + image); });
}

Value batch(const Value &key, const ValueList &pictures)
{
    return Value::record({{"list", Value::list(pictures)}, {"key", key}});
}

class PrevLoaderTest : public AppTest
{
protected:
    static PrevLoader &previews() { return app().prevLoader(); }
    static PrevLoader &emblems() { return app().emblemLoader(); }

    /// Gives each id of the latest batch its own name as its picture.
    void answerPreviews()
    {
        // The ids come first and the batch key second; the key is sent back as it came, since the
        // loader uses it to find the batch.
        const Value arguments = server().last("getPrevs").arguments;
        ValueList pictures;
        for (const Value &id : arguments[0].values())
            pictures.append(id.toText().toUtf8());
        server().reply("getPrevs", batch(arguments[1], pictures));
    }

    QByteArrayList got;
    // Refers to got, which is declared before it and so is destroyed after it.
    const PrevLoader::Callback collect = collectInto(got);
};

TEST_F(PrevLoaderTest, PreviewsGoOutInOneBatchAndNoIdGoesOutTwice)
{
    QByteArrayList others;
    previews().loadPrev("a", collectInto(got, "first "));
    previews().loadPrev("b", collectInto(others));
    EXPECT_EQ(server().count("getPrevs"), 0);

    advance(2s);
    // The batch with "a" has left but is unanswered, so this request joins it: the count stays at
    // one and a single reply serves both callbacks.
    previews().loadPrev("a", collectInto(got, "second "));
    advance(10s);
    EXPECT_EQ(server().count("getPrevs"), 1);
    EXPECT_EQ(server().count("getEmblems"), 0);

    answerPreviews();
    EXPECT_THAT(got, ElementsAre("first a", "second a"));
    EXPECT_THAT(others, ElementsAre("b"));
}

TEST_F(PrevLoaderTest, APictureIsServedFromTheCacheForItsLifetime)
{
    for (const auto &[loader, lifetime] : {std::pair{&previews(), 2min}, {&emblems(), 10min}}) {
        got.clear();
        loader->updateCahe("a", "cached");
        // At exactly the lifetime the picture is still served. Two seconds later it has expired,
        // and the second load adds nothing because no reply is given.
        advance(lifetime);
        loader->loadPrev("a", collect);
        advance(2s);
        loader->loadPrev("a", collect);
        EXPECT_THAT(got, ElementsAre("cached"));
    }
}

TEST_F(PrevLoaderTest, AWithdrawnCallbackIsNotCalledButItsPictureIsKept)
{
    previews().loadPrev("early", collect);
    previews().loadPrev("late", collect);
    // Withdrawn before the batch leaves, so its id is not sent at all; withdrawing an unknown id
    // changes nothing.
    previews().stopLoadPrev("early", collect);
    previews().stopLoadPrev("unknown", collect);
    advance(2s);
    EXPECT_EQ(server().last("getPrevs").arguments[0], Value::list({"late"}));

    previews().stopLoadPrev("late", collect);
    answerPreviews();
    EXPECT_THAT(got, IsEmpty());
    // The reply reached no callback but filled the cache, so this load is answered at once,
    // without the clock or the server.
    previews().loadPrev("late", collect);
    EXPECT_THAT(got, ElementsAre("late"));
}

TEST_F(PrevLoaderTest, WhatAShortListLeavesOutIsMissingAndCanBeAskedForAgain)
{
    previews().loadPrev("a", collect);
    advance(2s);
    // No picture for "a" gives its callback empty bytes. That result is not cached, so the next
    // load goes out again, in a batch with key 1 after key 0.
    server().reply("getPrevs", batch(0, {}));
    EXPECT_THAT(got, ElementsAre(""));

    previews().loadPrev("a", collect);
    advance(2s);
    EXPECT_EQ(server().last("getPrevs").arguments, Value::list({Value::list({"a"}), 1}));
    // One id was asked for, so the second picture has no taker and is dropped.
    server().reply("getPrevs", batch(1, {QByteArray("a"), QByteArray("surplus")}));
    EXPECT_THAT(got, ElementsAre("", "a"));
}

TEST_F(PrevLoaderTest, AReplyThatNamesNoBatchIsIgnored)
{
    int id = 0;
    // The keys are no value, null, a text and a number that no batch has; a fresh id each time
    // keeps the requests apart.
    for (const Value &key : {Value(), Value::null(), Value("text"), Value(99)}) {
        emblems().loadPrev(QString::number(id++), collect);
        server().reply("getEmblems", batch(key, {QByteArray("stray")}));
    }
    EXPECT_THAT(got, IsEmpty());
}

using PrevLoaderServiceTest = ServiceTest;

TEST_F(PrevLoaderServiceTest, PicturesCrossTheLinkAsBytesAndAMissingEmblemIsTheBuiltInOne)
{
    QByteArrayList got;
    app().emblemLoader().loadPrev("legion", collectInto(got));
    settle();
    app().emblemLoader().loadPrev("legion", collectInto(got));
    ASSERT_EQ(got.size(), 2) << "the second comes from the cache";
    EXPECT_EQ(QImage::fromData(got.last(), "PNG").size(), Assets::size("fanclublogo"));

    app().prevLoader().loadPrev("1", collectInto(got));
    // Previews wait for their batch, so the clock must move before the link can settle; the emblem
    // above needed no such step.
    advance(2s);
    settle();
    EXPECT_EQ(QImage::fromData(got.last(), "JPEG").size(), QSize(160, 90));
}

} // namespace
