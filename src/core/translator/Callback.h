#pragma once

#include "core/user/QXUser.h"
#include "rtmp/Value.h"

#include <functional>
#include <utility>

class QXTranslatorClient;

/// A method of QXTranslatorClient as the server calls it. Each argument is converted to the type of its parameter:
/// int, double, bool, QString, QXUserPtr or Value. One that is missing reads as undefined; extra ones are ignored.
class Callback
{
public:
    /// A callback that is accepted and does nothing.
    Callback() = default;

    template <typename Result, typename... Parameters>
    Callback(Result (QXTranslatorClient::*method)(Parameters...))
        : m_invoke([method](QXTranslatorClient &client, const Value &arguments) {
            return invoke(client, method, arguments, std::index_sequence_for<Parameters...>());
        })
    {
    }

    Value operator()(QXTranslatorClient &client, const Value &arguments) const
    {
        return m_invoke ? m_invoke(client, arguments) : Value();
    }

private:
    template <typename Parameter>
    static Parameter convert(const Value &argument)
    {
        if constexpr (std::same_as<Parameter, int>)
            return argument.toInt();
        else if constexpr (std::same_as<Parameter, double>)
            return argument.toReal();
        else if constexpr (std::same_as<Parameter, bool>)
            return argument.toBool();
        else if constexpr (std::same_as<Parameter, QString>)
            return argument.toText();
        else if constexpr (std::same_as<Parameter, QXUserPtr>)
            return QXUser::createFromFMS(argument);
        else
            return argument;
    }

    template <typename Result, typename... Parameters, size_t... indices>
    static Value invoke(QXTranslatorClient &client, Result (QXTranslatorClient::*method)(Parameters...),
                        [[maybe_unused]] const Value &arguments, std::index_sequence<indices...>)
    {
        const auto run = [&] { return (client.*method)(convert<std::decay_t<Parameters>>(arguments[indices])...); };
        if constexpr (std::is_void_v<Result>) {
            run();
            return {};
        } else {
            return run();
        }
    }

    std::function<Value(QXTranslatorClient &, const Value &)> m_invoke;
};
