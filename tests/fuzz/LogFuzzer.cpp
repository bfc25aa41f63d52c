/*
 * Checks how the log pages cope with arbitrary collector bodies. One application, built at
 * initialisation, serves all inputs, so an input has to clear up after itself. For each input
 * open() shows a popup, serve() plays both servers in the order in which the page makes its
 * requests, and the entry point then compares the paragraphs drawn with the lines in the page's
 * list. A broken expectation ends the process through qFatal, which the fuzzer sees as a crash.
 */
#include "FuzzedApp.h"
#include "Seeds.h"

#include "core/user/QXUser.h"
#include "economy/log/LogPage.h"
#include "economy/log/PopUpLog.h"
#include "economy/log/PopUpPrivs.h"
#include "ui/popup/PagedPopup.h"
#include "ui/popup/QXPopuper.h"

// The log collector's answer, read by the real application: a log popup opens on the page that the input's first byte
// picks, the chat server grants the ticket, the rest of the input is the collector's body, and the server knows every
// user that the lines refer to.

using namespace Qt::StringLiterals;

namespace {

// Set in LLVMFuzzerInitialize, before the first input, and kept until the process ends.
FuzzedApp *fuzzed = nullptr;
// The order counts: seeds() names a tab by its index here, and the first input byte is reduced to
// such an index.
const std::array tabs{u"money"_s, u"reals"_s, u"realsOut"_s, u"logins"_s, u"privs"_s};
/// More than a page of a real log refers to.
constexpr int maxKnownUsers = 64;

std::shared_ptr<PagedPopup> open(const QString &tab)
{
    const QXUserPtr owner = QXUser::createFromFMS(records::user(u"Ольга"_s));
    std::shared_ptr<PagedPopup> popup;
    if (tab == u"privs") {
        auto privs = makeShared<PopUpPrivs>();
        privs->setUser(owner);
        popup = privs;
    } else {
        auto log = makeShared<PopUpLog>();
        log->setUser(owner);
        log->setSelected(tab);
        popup = log;
    }
    QX::app().popuper().show(popup);
    return popup;
}

void serve(const QByteArray &body)
{
    ScriptedConnection &server = *fuzzed->server;
    // Exactly one request is expected, so a call left over from the previous input would fail here
    // just as a missing one does.
    if (server.count(u"getLogSig"_s) != 1)
        qFatal("A log page does not ask for its ticket");
    server.reply(u"getLogSig"_s, Value::record({{"sig", "ticket"}, {"time", 1}}));
    if (fuzzed->platform.http().requests.size() != 1)
        qFatal("A ticket is not taken to the log collector");
    fuzzed->platform.http().requests.front().answer(body);

    // The page has to ask this for any body, even an empty one.
    if (server.count(u"getChatUsers"_s) != 1)
        qFatal("A log page does not ask who its users are");
    Value users = Value::record();
    int known = 0;
    for (const Value::Entry &asked : server.last(u"getChatUsers"_s).arguments[0].entries()) {
        // The counter has already moved on when the name is chosen, so the first user gets the
        // plain name and the second the one with markup, in turn. Users after the 64th get no
        // entry in the reply.
        if (known++ < maxKnownUsers)
            users.set(asked.key, records::user(known % 2 ? u"Борис"_s : u"<b>Вера</b>"_s, {{"id", asked.key}}));
    }
    server.reply(u"getChatUsers"_s, users);
}

std::vector<QByteArray> seeds()
{
    const QString boris = records::idOf(u"Борис"_s);
    const QString vera = records::idOf(u"Вера"_s);
    const QString stamp = u"1709629620000"_s;
    const auto seed = [](int tab, const QStringList &lines) { return char(tab) + lines.join(u"\r\n"_s).toUtf8(); };
    // One seed for each tab, in the order of the tabs. Lines of differing shapes are mixed on
    // purpose, among them a number too large for 64 bits, so that the fuzzer starts from odd lines
    // as well as regular ones.
    return {
        seed(0, {stamp + "\t900\t20\t7\t3\t1\t{38} u." + boris + "\t0\t300", stamp + "\t1\t2\t3\t4\t\tbuy fame\t-5",
                 "\t" + stamp + "\t5\t6\t7\t8\t9\tsendPresent u." + vera + ", u." + boris + "!\t-10\t0"}),
        seed(1, {stamp + "\t12\t{3} u." + boris + "\t-2", stamp + "\t3.5e2\tsomething else"}),
        seed(2, {stamp + "\t100\t{1}\t-100", "99999999999999999999\t1"}),
        seed(3, {stamp + "\t10.0.0.1\tdevice-1", stamp + "\t::1"}),
        seed(4, {"10.0.0.1\t" + boris + "\t" + stamp + "\tПридёшь завтра? *smile*", ">" + vera + stamp + "\tда",
                 "10.0.0.2\t>" + boris + "\t" + stamp + "\tx\ty\tz", QString(32, u'z') + stamp + "\tgone"}),
    };
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) // NOLINT(readability-identifier-naming)
{
    FuzzedApp::prepare(*argc, *argv);
    fuzzed = new FuzzedApp;
    fuzz::plantSeeds(*argc, *argv, seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const quint8 *data, size_t size) // NOLINT(readability-identifier-naming)
{
    // The tab is read from the first byte, so there must be one. A single byte is enough and gives
    // an empty body.
    if (size == 0)
        return 0;
    // Byte 7 gives 7 % 5 = 2, the realsOut tab; the bytes 0 to 4 in the seeds stand for
    // themselves.
    const QString &tab = tabs[data[0] % tabs.size()];
    const std::shared_ptr<PagedPopup> popup = open(tab);
    serve(QByteArrayView(data + 1, qsizetype(size) - 1).toByteArray());

    auto &page = dynamic_cast<LogPage &>(*popup->page());
    if (page.loading())
        qFatal("A served log is still loading");
    // Private messages with nobody known are left out; every other log draws each of its lines.
    const std::size_t drawn = page.flow()->paragraphs().size();
    // With three lines in the list, two paragraphs pass on the privs tab and fail on the others,
    // and four fail everywhere.
    if (drawn > std::size_t(page.list().size()) || (tab != u"privs" && drawn != std::size_t(page.list().size())))
        qFatal("A log draws %zu paragraphs for %lld lines", drawn, static_cast<long long>(page.list().size()));
    QX::app().popuper().hideAll();
    // No event loop runs between inputs, so objects given to deleteLater() would pile up without
    // this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fuzzed->forget();
    return 0;
}
