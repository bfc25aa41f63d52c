#include "e2e_support/Screen.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <sched.h>

namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&free)>;

/// A window of this process on a screen, as a program shows it, which counts the requests to close it that reach it.
class OwnWindow
{
public:
    explicit OwnWindow(const Screen &screen)
        : m_connection(xcb_connect(qPrintable(screen.display()), nullptr), &xcb_disconnect)
    {
        xcb_connection_t *connection = m_connection.get();
        EXPECT_EQ(xcb_connection_has_error(connection), 0);
        const xcb_screen_t *root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        m_window = xcb_generate_id(connection);
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, m_window, root->root, 0, 0, 100, 100, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, root->root_visual, 0, nullptr);
        // What a window manager, and the search for a program's windows, go by.
        const auto pid = static_cast<uint32_t>(QCoreApplication::applicationPid());
        const char name[] = "own";
        setProperty(m_protocols, XCB_ATOM_ATOM, 32, 1, &m_deleteWindow);
        setProperty(atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &pid);
        setProperty(XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, sizeof name - 1, name);
        xcb_map_window(connection, m_window);
        roundTrip();
    }

    /// Those that the server has sent this far.
    int closeRequests()
    {
        roundTrip();
        while (const Reply<xcb_generic_event_t> event{xcb_poll_for_queued_event(m_connection.get()), &free}) {
            const auto *message = reinterpret_cast<const xcb_client_message_event_t *>(event.get());
            m_closeRequests += (event->response_type & ~0x80) == XCB_CLIENT_MESSAGE && message->type == m_protocols
                               && message->data.data32[0] == m_deleteWindow;
        }
        return m_closeRequests;
    }

private:
    xcb_atom_t atom(const char *name) const
    {
        xcb_connection_t *connection = m_connection.get();
        const Reply<xcb_intern_atom_reply_t> reply{
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, strlen(name), name), nullptr), &free};
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    void setProperty(xcb_atom_t property, xcb_atom_t type, uint8_t format, uint32_t length, const void *data) const
    {
        xcb_change_property(m_connection.get(), XCB_PROP_MODE_REPLACE, m_window, property, type, format, length, data);
    }

    /// Whatever the server sent before its answer to this has arrived with it.
    void roundTrip() const
    {
        free(xcb_get_input_focus_reply(m_connection.get(), xcb_get_input_focus(m_connection.get()), nullptr));
    }

    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> m_connection;
    xcb_window_t m_window = 0;
    const xcb_atom_t m_protocols = atom("WM_PROTOCOLS");
    const xcb_atom_t m_deleteWindow = atom("WM_DELETE_WINDOW");
    int m_closeRequests = 0;
};

/// Puts this process and the screen's server on one core, with the server as a batch task, which does not preempt this
/// process when a request wakes it: as on a machine whose kernel rarely preempts, the server then runs only once this
/// process waits for something.
class OneCoreWithoutPreemption
{
public:
    explicit OneCoreWithoutPreemption(const Screen &screen)
    {
        const auto server = static_cast<pid_t>(screen.serverProcessId());
        cpu_set_t core;
        CPU_ZERO(&core);
        CPU_SET(sched_getcpu(), &core);
        const sched_param noPriority{};
        EXPECT_EQ(sched_getaffinity(0, sizeof m_former, &m_former), 0);
        EXPECT_EQ(sched_setaffinity(0, sizeof core, &core), 0);
        EXPECT_EQ(sched_setaffinity(server, sizeof core, &core), 0);
        EXPECT_EQ(sched_setscheduler(server, SCHED_BATCH, &noPriority), 0);
    }
    ~OneCoreWithoutPreemption() { sched_setaffinity(0, sizeof m_former, &m_former); }
    OneCoreWithoutPreemption(const OneCoreWithoutPreemption &) = delete;
    OneCoreWithoutPreemption &operator=(const OneCoreWithoutPreemption &) = delete;

private:
    cpu_set_t m_former{};
};

TEST(ScreenTest, EveryRequestToCloseReachesTheWindowThoughTheServerReadsItOnlyOnceTheSenderWaits)
{
    const Screen screen({360, 640});
    OwnWindow window(screen);
    const OneCoreWithoutPreemption core(screen);

    constexpr int requests = 20;
    for (int sent = 0; sent < requests; ++sent)
        screen.closeWindowsOf(QCoreApplication::applicationPid());
    EXPECT_EQ(window.closeRequests(), requests);
}

} // namespace
