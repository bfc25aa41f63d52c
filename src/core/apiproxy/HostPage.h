#pragma once

#include "rtmp/Value.h"

#include <functional>

/// The web page that the client is embedded in: its functions by name, and those that the client offers it.
class HostPage
{
public:
    /// Gets the page's arguments as a list.
    using Function = std::function<void(const Value &arguments)>;

    virtual ~HostPage() = default;

    virtual bool has(const QString &name) const = 0;
    virtual void publish(const QString &name, Function function) = 0;

    /// A function that the page lacks is skipped.
    void call(const QString &name, const ValueList &arguments = {})
    {
        if (has(name))
            invoke(name, arguments);
    }

private:
    virtual void invoke(const QString &name, const ValueList &arguments) = 0;
};
