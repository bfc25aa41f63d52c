#pragma once

#include <memory>

class Bundles;
class Clock;
class Device;
class Http;
class Storage;

/// Everything that the application takes from the machine it runs on. Whoever runs the application makes one, of real
/// parts or of a test's, and keeps it for longer than anything that uses it. There is one at a time.
class Platform
{
public:
    struct Parts {
        std::unique_ptr<Clock> clock;
        std::unique_ptr<Http> http;
        std::unique_ptr<Storage> storage;
        std::unique_ptr<Device> device;
    };

    /// The real machine.
    Platform();
    explicit Platform(Parts parts);
    Platform(const Platform &) = delete;
    Platform &operator=(const Platform &) = delete;
    ~Platform();

    static Platform &current();

    Clock &clock() const { return *m_clock; }
    Http &http() const { return *m_http; }
    Storage &storage() const { return *m_storage; }
    Device &device() const { return *m_device; }
    Bundles &bundles() const { return *m_bundles; }

private:
    std::unique_ptr<Clock> m_clock;
    std::unique_ptr<Http> m_http;
    std::unique_ptr<Storage> m_storage;
    std::unique_ptr<Device> m_device;
    std::unique_ptr<Bundles> m_bundles;
};
