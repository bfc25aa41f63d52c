/*
 * Runs HTTP requests through libcurl's multi interface on Qt's event loop. `send` makes an
 * exchange, and `begin` starts its transfer or queues it behind others on the same road. libcurl
 * asks for notifiers and a timer through `onSocket` and `onTimeout`; both lead to `act`, which
 * collects the transfers that have ended. An ended transfer either follows a redirect within the
 * same exchange or goes to `finish`, which drops the exchange and queues its handler.
 * `m_exchanges` owns the exchanges, while the queues, the lambdas and libcurl hold bare pointers
 * to them.
 */
#include "platform/HttpEngine.h"

#include "platform/EventLoop.h"
#include "platform/HttpTransfer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QThread>

#include <mutex>

using namespace Qt::StringLiterals;

namespace {

using Failure = HttpEngine::Outcome::Failure;

bool isHttp(const QUrl &url)
{
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http"_L1 || url.scheme() == "https"_L1);
}

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

/// Lets go of a handler from the event loop, since it may hold the last reference to the engine that drops it. The
/// engine is the receiver, so that an engine destroyed first lets go of it then; and when no event loop will run, it
/// is let go at once.
void releaseLater(QObject &engine, HttpEngine::Handler handler)
{
    if (handler && !noEventLoopWillRun())
        QMetaObject::invokeMethod(
            &engine, [handler = std::move(handler)] {}, Qt::QueuedConnection);
}

} // namespace

/// A request on its way: its current transfer, the context that it ends with, and its deadline.
struct HttpEngine::Exchange {
    Request request;
    QUrl url;
    // Becomes null when the context is destroyed, and `finish` then does not call the handler.
    QPointer<QObject> context;
    // The connected lambda holds a bare pointer to this exchange, so `drop` must cut the
    // connection.
    QMetaObject::Connection contextGone;
    Handler handler;
    TimerHandle deadline;
    // Null while the exchange waits for its road and again after `release`, which uses this to
    // tell whether a place has to be given back.
    std::unique_ptr<HttpTransfer> transfer;
    int redirects = 0;
    /// The road that it waits on or runs on, empty before it has one.
    QByteArray road;
};

/// Tells libcurl when one of its sockets can be read or written.
struct HttpEngine::Watch {
    std::unique_ptr<QSocketNotifier> read;
    std::unique_ptr<QSocketNotifier> write;
};

std::shared_ptr<HttpEngine> HttpEngine::shared()
{
    Q_ASSERT(!qApp || QThread::currentThread() == qApp->thread());
    // A weak pointer lets the engine die with its last user; the next call then makes a new one.
    // Nothing locks it, hence the check of the thread above.
    static std::weak_ptr<HttpEngine> current;
    std::shared_ptr<HttpEngine> engine = current.lock();
    if (!engine) {
        engine.reset(new HttpEngine);
        current = engine;
    }
    return engine;
}

HttpEngine::HttpEngine()
{
    static std::once_flag initialised;
    // Engines may come and go, but libcurl's global state is set up once for the process.
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    m_multi = curl_multi_init();
    // No limit of libcurl's own: it would count a proxy as the host, and streams of HTTP/2 not at all.
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETFUNCTION, &HttpEngine::onSocket);
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERFUNCTION, &HttpEngine::onTimeout);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERDATA, this);
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, [this] { act(CURL_SOCKET_TIMEOUT, 0); });
}

HttpEngine::~HttpEngine()
{
    // What waits would only be started to be dropped.
    m_waiting.clear();
    // `drop` erases the entry, so the loop takes the first one anew each time. The transfers must
    // leave the multi handle before it is cleaned up.
    while (!m_exchanges.empty())
        drop(m_exchanges.begin()->first);
    curl_multi_cleanup(m_multi);
}

void HttpEngine::send(Clock &clock, Request request, QObject *context, Handler handler)
{
    Q_ASSERT(context);
    if (!isHttp(request.url)) {
        // Even a refusal is delivered through the event loop, so the handler does not run inside
        // `send`.
        const auto fail = [handler = std::move(handler)] { handler({Failure::Other, u"No HTTP address"_s}); };
        QMetaObject::invokeMethod(context, fail, Qt::QueuedConnection);
        return;
    }
    auto owned = std::make_unique<Exchange>();
    Exchange *exchange = owned.get();
    // The address is copied before the request is moved away.
    exchange->url = request.url;
    exchange->request = std::move(request);
    exchange->context = context;
    exchange->handler = std::move(handler);
    exchange->contextGone = connect(context, &QObject::destroyed, this, [this, exchange] { drop(exchange); });
    // The deadline is set once for the exchange, so time spent waiting for a road or following
    // redirects counts towards it.
    exchange->deadline = clock.after(exchange->request.longest, [this, exchange] {
        finish(exchange, {Failure::Other, u"The server does not answer in time"_s});
    });
    m_exchanges.emplace(exchange, std::move(owned));
    begin(*exchange);
}

QByteArray HttpEngine::roadOf(const Exchange &exchange)
{
    const QUrl &url = exchange.url;
    const int port = url.port(url.scheme() == "https"_L1 ? 443 : 80);
    return exchange.request.lane + ' ' + url.scheme().toLatin1() + "://" + url.host().toUtf8().toLower() + ':'
           + QByteArray::number(port);
}

void HttpEngine::begin(Exchange &exchange)
{
    exchange.road = roadOf(exchange);
    if (m_underWay.value(exchange.road) < maxAnswersFromASite)
        start(exchange);
    else
        m_waiting[exchange.road].push_back(&exchange);
}

void HttpEngine::start(Exchange &exchange)
{
    ++m_underWay[exchange.road];
    exchange.transfer = std::make_unique<HttpTransfer>(exchange.url, exchange.request, m_alsoTrusted);
    // `collectFinished` gets the exchange back from this pointer, so an exchange must keep its
    // address while its transfer runs.
    curl_easy_setopt(exchange.transfer->handle(), CURLOPT_PRIVATE, &exchange);
    // Adding the handle makes libcurl set its timer, and the transfer gets going from there.
    curl_multi_add_handle(m_multi, exchange.transfer->handle());
}

void HttpEngine::release(Exchange &exchange)
{
    // Without a transfer there is no place to give back. The exchange either waits and leaves the
    // queue, or was released before, as when `finish` follows `collectFinished`; then nothing is
    // found to erase.
    if (!exchange.transfer) {
        if (const auto waiting = m_waiting.find(exchange.road); waiting != m_waiting.end()) {
            std::erase(*waiting, &exchange);
            if (waiting->empty())
                m_waiting.erase(waiting);
        }
        return;
    }
    // The handle must leave the multi handle before its transfer is destroyed.
    curl_multi_remove_handle(m_multi, exchange.transfer->handle());
    exchange.transfer.reset();
    if (--m_underWay[exchange.road] == 0)
        m_underWay.remove(exchange.road);
    const auto waiting = m_waiting.find(exchange.road);
    if (waiting == m_waiting.end())
        return;
    // The freed place goes to the exchange that has waited longest on this road, so the count is
    // soon back where it was.
    Exchange *next = waiting->front();
    waiting->pop_front();
    if (waiting->empty())
        m_waiting.erase(waiting);
    start(*next);
}

void HttpEngine::act(int socket, int events)
{
    int running = 0;
    curl_multi_socket_action(m_multi, socket, events, &running);
    // libcurl reports ended transfers only through its message queue, so it is emptied after each
    // action.
    collectFinished();
}

void HttpEngine::collectFinished()
{
    int left = 0;
    while (CURLMsg *message = curl_multi_info_read(m_multi, &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        Exchange *exchange = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &exchange);
        // The result and everything needed from the transfer are read before `release`, which
        // invalidates the message and destroys the transfer.
        const CURLcode result = message->data.result;
        Outcome outcome = exchange->transfer->outcome(result);
        const QUrl next = exchange->transfer->redirect();
        release(*exchange);
        // A redirect that is not followed reaches the handler as an ordinary answer: one from
        // https to http, or the third when `maxRedirects` is 2.
        if (outcome.failure == Failure::None && isRedirect(outcome.status)
            && exchange->redirects < exchange->request.maxRedirects && isHttp(next)
            && !(exchange->url.scheme() == "https"_L1 && next.scheme() == "http"_L1)) {
            // Only these two keep the method and the body.
            if (outcome.status != 307 && outcome.status != 308)
                exchange->request.body.reset();
            exchange->url = next;
            ++exchange->redirects;
            // The road is worked out again for the new address, and the redirected exchange queues
            // there like a new one.
            begin(*exchange);
            continue;
        }
        finish(exchange, std::move(outcome));
    }
}

void HttpEngine::finish(Exchange *exchange, Outcome outcome)
{
    // The context and the handler are taken out first because `drop` destroys the exchange. An
    // emptied handler also leaves `releaseLater` nothing to do.
    QObject *context = exchange->context;
    Handler handler = std::exchange(exchange->handler, {});
    drop(exchange);
    if (context) {
        const auto answer = [handler = std::move(handler), outcome = std::move(outcome)] { handler(outcome); };
        QMetaObject::invokeMethod(context, answer, Qt::QueuedConnection);
    }
}

void HttpEngine::drop(Exchange *exchange)
{
    const auto found = m_exchanges.find(exchange);
    if (found == m_exchanges.end())
        return;
    // Ownership moves out of the map so that the exchange lives until the end of this function,
    // while `release` still uses it.
    const std::unique_ptr<Exchange> owned = std::move(found->second);
    m_exchanges.erase(found);
    disconnect(owned->contextGone);
    release(*owned);
    releaseLater(*this, std::move(owned->handler));
}

int HttpEngine::onSocket(void *, int socket, int what, void *engine, void *)
{
    static_cast<HttpEngine *>(engine)->watch(socket, what);
    return 0;
}

void HttpEngine::watch(int socket, int what)
{
    // A notifier may be the one whose signal is running, so it is disabled at once and deleted later.
    const auto retire = [](std::unique_ptr<QSocketNotifier> &notifier) {
        if (notifier) {
            notifier->setEnabled(false);
            notifier.release()->deleteLater();
        }
    };
    std::unique_ptr<Watch> &watch = m_watches[socket];
    if (!watch)
        watch = std::make_unique<Watch>();
    // A notifier that is still wanted stays as it is: going from CURL_POLL_IN to CURL_POLL_INOUT
    // adds just the one for writing.
    const auto keep = [&](std::unique_ptr<QSocketNotifier> &notifier, QSocketNotifier::Type type, int event,
                          bool wanted) {
        if (!wanted)
            return retire(notifier);
        if (notifier)
            return;
        notifier = std::make_unique<QSocketNotifier>(socket, type);
        connect(notifier.get(), &QSocketNotifier::activated, this, [this, socket, event] { act(socket, event); });
    };
    keep(watch->read, QSocketNotifier::Read, CURL_CSELECT_IN, what == CURL_POLL_IN || what == CURL_POLL_INOUT);
    keep(watch->write, QSocketNotifier::Write, CURL_CSELECT_OUT, what == CURL_POLL_OUT || what == CURL_POLL_INOUT);
    // For CURL_POLL_REMOVE both calls above have retired their notifiers. Erasing the entry before
    // that could destroy one under its own signal.
    if (what == CURL_POLL_REMOVE)
        m_watches.erase(socket);
}

int HttpEngine::onTimeout(void *, long milliseconds, void *engine)
{
    QTimer &timeout = static_cast<HttpEngine *>(engine)->m_timeout;
    // A negative time means that libcurl wants no timer. Zero still goes through the timer, so
    // `act` is not entered from inside libcurl's callback.
    if (milliseconds < 0)
        timeout.stop();
    else
        timeout.start(std::chrono::milliseconds(milliseconds));
    return 0;
}
