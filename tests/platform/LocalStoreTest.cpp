/*
 * Checks that LocalStore keeps values under a name from one opening to the next, and how it
 * reports storage that is damaged, unreadable or unwritable. TestPlatform supplies storage in
 * memory whose contents and failures the tests set; FileStorage is tried on a real temporary
 * folder.
 */
#include "platform/LocalStore.h"
#include "platform/FileStorage.h"
#include "support/TestPlatform.h"
#include "support/Testing.h"

#include <QFile>
#include <QTemporaryDir>

TEST(LocalStore, KeepsValuesBetweenOpenings)
{
    const TestPlatform platform;
    LocalStore("vq/s1").setValue("runs", 3);
    LocalStore("vq/s1").setValue("k", "ключ");

    const LocalStore store("vq/s1");

    EXPECT_FALSE(store.hasError());
    EXPECT_EQ(store.value("runs").toInt(), 3);
    EXPECT_EQ(store.value("k").toString(), "ключ");
    EXPECT_TRUE(LocalStore("other").value("runs").isUndefined());
}

TEST(LocalStore, ReportsDamageOnceAndStartsAfresh)
{
    const TestPlatform platform;
    // An object cut short, JSON that is no object, bytes that are not UTF-8, and nesting deep
    // enough to strain a recursive parser.
    for (const QByteArray &bytes : {"{\"runs\": "_ba, "[1]"_ba, "\xff\x00"_ba, QByteArray(100'000, '[')}) {
        platform.storage().files["vq/s1"] = bytes;
        EXPECT_TRUE(LocalStore("vq/s1").hasError());
        EXPECT_FALSE(LocalStore("vq/s1").hasError());
    }
}

TEST(LocalStore, ReportsFailuresAndNeverOverwritesWhatItCouldNotRead)
{
    const TestPlatform platform;
    LocalStore store("vq/s1");
    store.setValue("k", "device");

    platform.storage().isReadable = false;
    LocalStore unread("vq/s1");
    // This write must not reach the storage: the last line still finds "device" there.
    unread.setValue("q", true);
    EXPECT_TRUE(unread.hasError());

    platform.storage().isReadable = true;
    platform.storage().isWritable = false;
    store.setValue("k", "other");
    EXPECT_TRUE(store.hasError());
    EXPECT_EQ(LocalStore("vq/s1").value("k").toString(), "device");
}

TEST(FileStorage, WritesFilesThatOnlyTheOwnerReads)
{
    const QTemporaryDir folder;
    FileStorage storage(folder.path());
    EXPECT_EQ(storage.load("vq/s1"), QByteArray());

    ASSERT_TRUE(storage.save("vq/s1", "bytes"));

    EXPECT_EQ(FileStorage(folder.path()).load("vq/s1"), "bytes"_ba);
    EXPECT_FALSE(QFile::permissions(folder.filePath("vq/s1.json")) & (QFile::ReadGroup | QFile::ReadOther));
    // A file stands where the path needs a folder, so saving has to fail.
    EXPECT_FALSE(storage.save("vq/s1.json/below a file", "bytes"));
}
