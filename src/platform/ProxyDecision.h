#pragma once

#include <QString>
#include <QUrl>

#include <initializer_list>

/// Which way a connection to a target leaves the machine: straight to it, through a proxy, or not at all, because the
/// proxy that was named cannot be used and going around it would take the user where they chose not to go. Every road
/// out asks here, so that the sites, the pictures, the tunnel and the chat server's socket never disagree.
///
/// The application's own proxy (an HTTP or a SOCKS 5 one) comes first. Otherwise the environment names it, read as
/// libcurl reads it: an http target takes `http_proxy` (in lower case only, since a CGI program gets `HTTP_PROXY` from
/// its request), an https target `https_proxy` or `HTTPS_PROXY`, and either falls back on `all_proxy` or `ALL_PROXY`.
/// The chat server's own socket speaks no HTTP. It takes `all_proxy`, else the https proxy, else the http one, so that
/// a user who names any proxy never sees the chat go around it.
///
/// A proxy without a scheme is an HTTP one, and `socks` is SOCKS 5. Without a port a proxy gets libcurl's: 443 for
/// https, 1080 for the others.
///
/// `no_proxy` (or `NO_PROXY`) lists the targets that go straight, apart by commas or blanks. `*` sends everything
/// straight. A name matches itself and every name under it, whatever the case, with a leading `.` or `*.` and a
/// trailing `.` set aside. An address, or a range `address/bits`, matches the addresses that it covers. Names are never
/// resolved to be matched, and the application's own proxy knows no exceptions. libcurl 7.88 reads the list so too,
/// except that it takes `*.` literally, counts `*` only as the whole list, takes a `/0` range for one address and
/// matches no bracketed IPv6 entry; here each of them means what it plainly says.
class ProxyDecision
{
public:
    enum class Way { Direct, Proxy, Unusable };

    /// For a request to an http or https address.
    static ProxyDecision forRequest(const QUrl &target);
    /// For the chat server's own connection.
    static ProxyDecision forSocket(const QString &host);

    /// Whether `list`, in the form of `no_proxy`, sends `host` straight.
    static bool isBypassed(const QString &host, const QString &list);

    Way way() const { return m_way; }
    /// Its scheme is one of http, https, socks4, socks4a, socks5 and socks5h, and it has a host and a port, and the
    /// user and the password when they were given.
    const QUrl &proxy() const { return m_proxy; }
    /// Why the proxy cannot be used, in words that show no password.
    const QString &problem() const { return m_problem; }

private:
    static ProxyDecision decide(const QString &host, std::initializer_list<const char *> variables);
    static ProxyDecision named(const QString &value, const QString &source);
    static ProxyDecision checked(QUrl url, const QString &source);

    Way m_way = Way::Direct;
    QUrl m_proxy;
    QString m_problem;
};
