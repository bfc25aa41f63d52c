/*
 * Takes over Qt's message handler and turns warnings into test failures, unless a living
 * expectation matches them. Expectations enter a shared list when constructed and leave it when
 * destroyed, which is also when a missing warning is reported.
 */
#include "support/ExpectWarning.h"

#include <QList>
#include <gtest/gtest.h>

#include <iostream>
#include <mutex>

namespace {
// Guards the list and the m_hasCome flags, since Qt may call the handler from any thread.
std::mutex mutex;
QList<ExpectWarning *> expectations;
} // namespace

void ExpectWarning::failTestsOnWarnings()
{
    qInstallMessageHandler(handle);
}

ExpectWarning::ExpectWarning(QString text)
    : m_text(std::move(text))
{
    const std::scoped_lock lock(mutex);
    expectations.append(this);
}

ExpectWarning::~ExpectWarning()
{
    const std::scoped_lock lock(mutex);
    expectations.removeOne(this);
    EXPECT_TRUE(m_hasCome) << "No warning said: " << m_text.toStdString();
}

void ExpectWarning::handle(QtMsgType type, const QMessageLogContext & /*context*/, const QString &message)
{
    // Machines without a desktop session have no runtime folder, which says nothing about the code under test.
    if (type == QtDebugMsg || type == QtInfoMsg || message.contains(u"XDG_RUNTIME_DIR")) {
        std::cerr << message.toStdString() << '\n';
        return;
    }
    const std::scoped_lock lock(mutex);
    // The oldest match takes the message alone: if two living expectations both fit one warning,
    // the newer still needs another.
    for (ExpectWarning *expectation : std::as_const(expectations)) {
        if (message.contains(expectation->m_text)) {
            expectation->m_hasCome = true;
            return;
        }
    }
    ADD_FAILURE() << "Warning: " << message.toStdString() << std::endl;
}
