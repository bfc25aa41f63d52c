#pragma once

#include "platform/Bundles.h"
#include "platform/Device.h"
#include "platform/ManualClock.h"
#include "platform/Platform.h"
#include "platform/Storage.h"
#include "support/ScriptedHttp.h"

#include <QHash>

/// Stores that live in memory and can be made to fail.
class MemoryStorage final : public Storage
{
public:
    std::optional<QByteArray> load(const QString &name) override
    {
        return isReadable ? std::optional(files.value(name)) : std::nullopt;
    }

    bool save(const QString &name, const QByteArray &bytes) override
    {
        if (isWritable)
            files.insert(name, bytes);
        return isWritable;
    }

    QHash<QString, QByteArray> files;
    bool isReadable = true;
    bool isWritable = true;
};

/// A device that only notes what it is asked to do. Tests emit its signals themselves, or attach a window.
class FakeDevice final : public Device
{
public:
    void exit() override { hasExited = true; }
    void setKeepAwake(bool keepAwake) override { isKeptAwake = keepAwake; }
    double dotsPerInch() const override { return density; }

    bool hasExited = false;
    bool isKeptAwake = false;
    double density = 160;
    QList<QUrl> openedAddresses;
    /// Like a device without a browser when false.
    bool hasBrowser = true;

private:
    bool openOutside(const QUrl &url) override
    {
        if (hasBrowser)
            openedAddresses.append(url);
        return hasBrowser;
    }
};

/// The platform of a test: nothing in it waits, and nothing leaves the process.
class TestPlatform : public Platform
{
public:
    TestPlatform()
        : Platform({std::make_unique<ManualClock>(), std::make_unique<ScriptedHttp>(),
                    std::make_unique<MemoryStorage>(), std::make_unique<FakeDevice>()})
    {
    }

    ManualClock &clock() const { return static_cast<ManualClock &>(Platform::clock()); }
    ScriptedHttp &http() const { return static_cast<ScriptedHttp &>(Platform::http()); }
    MemoryStorage &storage() const { return static_cast<MemoryStorage &>(Platform::storage()); }
    FakeDevice &device() const { return static_cast<FakeDevice &>(Platform::device()); }
};
