#include "e2e_support/Screen.h"

#include "support/Testing.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

QStringList moveTo(QPoint position)
{
    return {u"mousemove"_s, QString::number(position.x()), QString::number(position.y())};
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, strlen(name), name), nullptr), &free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

} // namespace

Screen::Screen(QSize size)
    : m_server(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s,
                           u"%1x%2x24"_s.arg(size.width()).arg(size.height()), u"-dpi"_s, u"96"_s, u"-fbdir"_s,
                           m_folder.path(), u"-nolisten"_s, u"tcp"_s, u"-nocursor"_s, u"-noreset"_s})
    , m_display(u':' + m_server.readLine())
    , m_frameBuffer(m_folder.filePath(u"Xvfb_screen0"_s))
{
    // The server draws into this file: a header, then the pixels.
    const qint64 pixelBytes = qint64(size.width()) * size.height() * 4;
    const uchar *pixels = m_frameBuffer.open(QIODevice::ReadOnly)
                              ? m_frameBuffer.map(m_frameBuffer.size() - pixelBytes, pixelBytes)
                              : nullptr;
    EXPECT_TRUE(pixels) << m_server.errors().toStdString();
    m_pixels = QImage(pixels, size.width(), size.height(), QImage::Format_RGB32);

    // For a letter that no layout has, xdotool remaps a key for a moment, and a busy program misses that.
    EXPECT_EQ(Program(u"setxkbmap"_s, {u"us,ru,ua"_s}, environment()).finish(), 0);
}

QStringList Screen::environment() const
{
    // The tests' own process compiles QML afresh; a program on the screen uses what was compiled into it, as it would
    // on a user's desktop.
    return {u"DISPLAY="_s + m_display, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM=xcb"_s, u"QML_DISABLE_DISK_CACHE"_s};
}

QImage Screen::grab(const QRect &area) const
{
    return m_pixels.copy(area).convertToFormat(QImage::Format_RGB888);
}

void Screen::click(QPoint position) const
{
    xdotool(moveTo(position) << u"click"_s << u"--delay"_s << u"0"_s << u"1"_s);
}

void Screen::wheel(QPoint position, int notches) const
{
    xdotool(moveTo(position) << u"click"_s << u"--delay"_s << u"10"_s << u"--repeat"_s
                             << QString::number(std::abs(notches)) << (notches > 0 ? u"4"_s : u"5"_s));
}

void Screen::type(const QString &text) const
{
    xdotool({u"type"_s, u"--"_s, text});
}

void Screen::press(const QString &key) const
{
    xdotool({u"key"_s, key});
}

void Screen::fillWithWindowOf(const Program &program) const
{
    const QString steps =
        u"search --sync --all --onlyvisible --pid %1 --name . windowmove 0 0 windowsize %2 %3 windowfocus"_s;
    xdotool(steps.arg(program.pid()).arg(size().width()).arg(size().height()).split(u' '));
}

void Screen::closeWindowsOf(qint64 processId) const
{
    Program search(u"xdotool"_s, u"search --all --onlyvisible --pid %1 --name ."_s.arg(processId).split(u' '),
                   environment());
    QList<xcb_window_t> windows;
    for (QString line = search.readLine(); !line.isEmpty(); line = search.readLine())
        windows.append(line.toUInt());
    EXPECT_FALSE(windows.isEmpty()) << "No window of process " << processId;

    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(qPrintable(m_display), nullptr), &xcb_disconnect);
    ASSERT_EQ(xcb_connection_has_error(connection.get()), 0);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.type = atom(connection.get(), "WM_PROTOCOLS");
    message.data.data32[0] = atom(connection.get(), "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    for (const xcb_window_t window : windows) {
        message.window = window;
        // The server drops what a client sent if the client hangs up before the server has read it, so each message
        // is sent checked, and the server's answer comes once it has passed the message on.
        const xcb_void_cookie_t sent = xcb_send_event_checked(connection.get(), 0, window, XCB_EVENT_MASK_NO_EVENT,
                                                              reinterpret_cast<const char *>(&message));
        const std::unique_ptr<xcb_generic_error_t, decltype(&free)> error(xcb_request_check(connection.get(), sent),
                                                                          &free);
        EXPECT_FALSE(error) << "The X server did not pass on the close of window " << window << ": error "
                            << int(error->error_code);
    }
}

void Screen::xdotool(const QStringList &arguments) const
{
    Program xdotool(u"xdotool"_s, arguments, environment());
    EXPECT_EQ(xdotool.finish(), 0) << xdotool.errors().toStdString();
}
