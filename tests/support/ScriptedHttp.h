#pragma once

#include "platform/Http.h"

#include <QPointer>

#include <deque>

/// HTTP that goes nowhere: requests wait until the test answers them, unless it has set `network`.
class ScriptedHttp final : public Http
{
public:
    struct Request {
        QUrl url;
        std::optional<Form> form; // of a POST
        QPointer<QObject> context;
        Handler handler;

        void answer(const QByteArray &body) { finish(body); }
        void fail() { finish(std::nullopt); }

    private:
        void finish(const std::optional<QByteArray> &body)
        {
            const Handler once = std::exchange(handler, nullptr);
            if (context)
                once(body);
        }
    };

    void get(const QUrl &url, QObject *context, Handler handler) override
    {
        if (network)
            return network->get(url, context, std::move(handler));
        requests.push_back({url, std::nullopt, context, std::move(handler)});
    }

    void post(const QUrl &url, const Form &form, QObject *context, Handler handler) override
    {
        if (network)
            return network->post(url, form, context, std::move(handler));
        requests.push_back({url, form, context, std::move(handler)});
    }

    /// Every request so far, the answered ones included.
    std::deque<Request> requests;
    /// Takes the requests instead.
    std::unique_ptr<Http> network;
};
