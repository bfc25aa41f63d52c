#pragma once

/// What every test includes: GoogleTest, readable Qt values in its messages, literals, and waiting on a condition.

#include <QDebug>
#include <QString>
#include <QUrl>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

QT_BEGIN_NAMESPACE
// NOLINTBEGIN(readability-identifier-naming): GoogleTest looks for this name
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << (text.isNull() ? "none" : '"' + text.toStdString() + '"');
}

inline void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    *out << QDebug::toString(bytes).toStdString();
}

inline void PrintTo(const QUrl &url, std::ostream *out)
{
    *out << url.toEncoded().toStdString();
}
// NOLINTEND(readability-identifier-naming)
QT_END_NAMESPACE

/// Runs the event loop until the condition holds. The limit only ends a test that has failed anyway.
[[nodiscard]] bool waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds limit = 30s);

/// Delivers the events that are pending now, deferred deletions included.
void flushEvents();
