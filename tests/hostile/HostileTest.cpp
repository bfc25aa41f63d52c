// The real application and its window under a random mix of hostile servers, a careless user and passing time.
// VORLANO_HOSTILE_EVENTS sets the length. The events come in runs of the application, each with a seed of its own,
// counted up from VORLANO_HOSTILE_SEED, so that the run that fails can be repeated alone. The runs are dealt out to a
// few tests, which ctest runs side by side.

#include "app_support/AppTest.h"
#include "chat/menu/QXMenuShower.h"
#include "core/preview/PrevLoader.h"
#include "core/translator/QXTranslator.h"
#include "hostile/Forger.h"
#include "hostile/HostileServer.h"
#include "hostile/Journal.h"
#include "hostile/Monkey.h"
#include "hostile/Popups.h"
#include "platform/LocaleIDs.h"

#include <QHashFunctions>
#include <QLoggingCategory>

namespace {

constexpr int eventsPerRun = 250;
/// Each share is a test that plays one run by default, some 3 s on the project's machine: far within ctest's limit on
/// one several times slower and busy.
constexpr int shares = 8;
constexpr int defaultEvents = shares * eventsPerRun;
/// A banned client hears no more from its server, so the ban waits for the end of a run.
constexpr int firstEventWithBan = eventsPerRun - 30;
constexpr int eventsPerPhase = 25;
constexpr size_t maxCoveredPopups = 5;

int setting(const char *name, int fallback)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

int failureCount()
{
    return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

/// The parameter is the share of the runs that a test plays: the runs whose number leaves it over when divided by the
/// count of shares.
class HostileTest : public AppTest, public testing::WithParamInterface<int>
{
protected:
    HostileTest()
    {
        QHashSeed::setDeterministicGlobalSeed();
        // The decoder rightly complains of a picture that was cut short.
        QLoggingCategory::setFilterRules(u"qt.gui.imageio.jpeg=false"_s);
    }

    ~HostileTest() override
    {
        QHashSeed::resetRandomGlobalSeed();
        QLoggingCategory::setFilterRules({});
    }

    void run(quint32 seed, int events);

private:
    class Run;
};

/// One life of the application. Phases in which the server does most of the talking alternate with phases in which
/// the user gets far into one popup.
class HostileTest::Run
{
public:
    Run(HostileTest &test, quint32 seed, Journal &journal)
        : m_test(test)
        , m_journal(journal)
        , m_dice(seed)
        , m_server(test.connections, test.platform.http(), m_dice, m_forger, journal)
        , m_monkey(test.window(), m_dice, m_forger, journal)
    {
        for (const Action &action : actions()) {
            m_serverPhase.insert(m_serverPhase.size(), action.serverPhaseWeight, action.happen);
            m_userPhase.insert(m_userPhase.size(), action.userPhaseWeight, action.happen);
        }
    }

    void step()
    {
        if (m_events++ % eventsPerPhase == 0)
            beginPhase();
        do {
            m_forger.setSpoiling(m_dice.pick({0, 0, 0, 2, 10, 40}));
        } while (!m_dice.pick(m_isUserPhase ? m_userPhase : m_serverPhase)());

        // Events that come in one packet have no turn of the event loop between them.
        if (m_dice.percent(80)) {
            m_monkey.tick();
            flushEvents();
        }
    }

private:
    /// Gives false when there is no occasion for it.
    using Event = std::function<bool()>;

    struct Action {
        int serverPhaseWeight;
        int userPhaseWeight;
        Event happen;
    };

    template <typename Actor, typename Result>
    static Event by(Actor *actor, Result (Actor::*deed)())
    {
        return [=] {
            if constexpr (std::is_void_v<Result>) {
                (actor->*deed)();
                return true;
            } else {
                return (actor->*deed)();
            }
        };
    }

    QList<Action> actions()
    {
        return {
            {200, 20, by(this, &Run::sendCallback)},
            {40, 200, by(&m_server, &HostileServer::reply)},
            {10, 30, by(&m_server, &HostileServer::answerHttp)},
            {15, 10, by(&m_server, &HostileServer::disturbVideo)},
            {2, 1, by(&m_server, &HostileServer::dropLink)},
            {90, 90, by(this, &Run::recover)},
            {15, 10, by(this, &Run::passTime)},
            {10, 8, by(this, &Run::openPopup)},
            {10, 30, by(this, &Run::openSomething)},
            {20, 4, by(this, &Run::closePopup)},
            {6, 4, by(this, &Run::makeRequest)},
            {3, 2, by(this, &Run::useDevice)},
            {20, 90, by(&m_monkey, &Monkey::tap)},
            {1, 15, by(&m_monkey, &Monkey::type)},
            {5, 8, by(&m_monkey, &Monkey::pressKey)},
            {3, 4, by(&m_monkey, &Monkey::hover)},
            {2, 6, by(&m_monkey, &Monkey::scroll)},
            {2, 2, by(&m_monkey, &Monkey::resize)},
        };
    }

    void beginPhase()
    {
        m_isUserPhase = m_dice.percent(55);
        m_forger.setSpoiling(0);
        if (m_dice.percent(40) || popuper().queue().size() > maxCoveredPopups) {
            m_journal.note(u"close all popups"_s);
            popuper().hideAll();
        }
        if (me().isGuest() && m_dice.percent(50))
            m_server.send(u"logIn"_s);
        if (m_dice.percent(30)) {
            m_journal.note(u"watch"_s);
            app().play(u"1"_s);
            m_server.send(u"addChatRoom"_s);
        }
    }

    bool sendCallback()
    {
        const QString name = m_dice.percent(35) ? m_forger.text(u"frequentCallback"_s) : m_dice.pick(m_callbackNames);
        if ((name == u"banClient" && m_events < firstEventWithBan) || !m_server.send(name))
            return false;
        // The application announces a show after a random delay of its own, which must not reorder later events.
        if (name == u"startShow")
            m_test.advance(61s);
        return true;
    }

    bool recover()
    {
        if (!m_test.server().isOpen()) {
            m_journal.note(u"wait for the link"_s);
            m_test.advance(5s);
            return true;
        }
        return m_server.acceptLink() || (app().state() != QX::Normal && m_server.send(u"init"_s));
    }

    void passTime()
    {
        const auto time = m_dice.pick<std::chrono::milliseconds>({20ms, 600ms, 1s, 3s, 5s, 31s, 5min});
        m_journal.note(u"wait %1 ms"_s.arg(time.count()));
        m_test.advance(time);
    }

    void openPopup()
    {
        const PopupKind kind = m_dice.pick(m_popupKinds);
        m_journal.note(u"open "_s + kind.name);
        popuper().show(kind.make(m_forger));
    }

    /// Gives the user something to work on.
    bool openSomething()
    {
        if (popuper().visible())
            return false;
        if (m_dice.percent(80)) {
            openPopup();
        } else {
            const Value user = m_forger.make(u"user"_s);
            m_journal.note(u"open the menu of "_s + user.describe());
            app().menuShower().show(QXUser::createFromFMS(user).get());
        }
        return true;
    }

    bool closePopup()
    {
        if (!popuper().visible())
            return false;
        m_journal.note(u"close "_s + popuper().currentPopup()->metaObject()->className());
        popuper().hide();
        return true;
    }

    /// What the window offers seldom or never.
    void makeRequest()
    {
        const QString id = m_forger.text(u"roomId"_s);
        const QString text = m_forger.text(u"text"_s);
        const auto ignorePicture = std::make_shared<PrevLoader::Callback::element_type>([](const QByteArray &) {});
        const std::pair<const char *, std::function<void()>> requests[] = {
            {"play", [&] { app().play(id); }},
            {"sendMessage", [&] { app().connector().sendMessage(id, text); }},
            {"sendMessageToPolice", [&] { app().connector().sendMessageToPolice(text); }},
            {"quest", [&] { app().connector().quest(1, text); }},
            {"preview", [&] { app().prevLoader().loadPrev(id, ignorePicture); }},
            {"emblem", [&] { app().emblemLoader().loadPrev(id, ignorePicture); }},
            {"logOut", [] { app().logOut(); }},
            {"token", [&] { m_test.accounts().report(AccountsExtensionEvent::Type::Token, text); }},
        };
        const auto request = m_dice.pick(requests);
        m_journal.note(u"request %1 %2"_s.arg(request.first, Value::list({id, text}).describe()));
        request.second();
    }

    void useDevice()
    {
        Device &device = m_test.platform.device();
        const int choice = m_dice.below(4);
        m_journal.note(choice == 0 ? u"zoom"_s : choice == 1 ? u"deactivate"_s : u"activate"_s);
        if (choice == 0)
            Q_EMIT device.zoomed(m_dice.pick({0.01, 0.9, 1.5, 100.0}));
        else if (choice == 1)
            Q_EMIT device.deactivated();
        else
            Q_EMIT device.activated();
    }

    HostileTest &m_test;
    Journal &m_journal;
    Dice m_dice;
    Forger m_forger{m_dice};
    HostileServer m_server;
    Monkey m_monkey;
    const QStringList m_callbackNames = Forger::callbackNames();
    const QList<PopupKind> m_popupKinds = popupKinds();
    QList<Event> m_serverPhase;
    QList<Event> m_userPhase;
    bool m_isUserPhase = false;
    int m_events = 0;
};

void HostileTest::run(quint32 seed, int events)
{
    Journal journal(seed);
    const int earlierFailures = failureCount();

    journal.note(u"start"_s);
    platform.storage().files.clear();
    platform.http().requests.clear();
    launchConfig.langDefaultCode = seed % 2 == 0 ? LocaleIDs::UA : LocaleIDs::RU;
    restart();
    {
        Run run(*this, seed, journal);
        for (int event = 0; event < events && failureCount() == earlierFailures; ++event)
            run.step();
    }
    journal.note(u"quit"_s);
    quit();

    if (failureCount() != earlierFailures)
        journal.print();
}

TEST_P(HostileTest, NothingCrashesLeaksWarnsOrHangs)
{
    const auto firstSeed = static_cast<quint32>(setting("VORLANO_HOSTILE_SEED", 1));
    const int events = setting("VORLANO_HOSTILE_EVENTS", defaultEvents);
    const int runs = (events + eventsPerRun - 1) / eventsPerRun;
    if (GetParam() >= runs)
        GTEST_SKIP() << "Only " << runs << " runs are asked for";
    for (int number = GetParam(); number < runs; number += shares)
        run(firstSeed + quint32(number), std::min(events - number * eventsPerRun, eventsPerRun));
}

INSTANTIATE_TEST_SUITE_P(Share, HostileTest, testing::Range(0, shares));

} // namespace
