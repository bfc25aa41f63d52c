/*
 * Carries out each account operation by starting m_program as a child process, with the
 * operation's name and operands as arguments. The signals wired up in run do the rest: input is
 * written once the process has started, and on its end the output lines go to the operation's
 * handler, or an error status is reported. Running processes are children of this object, which is
 * how dispose finds them.
 */
#include "platform/AccountsHelper.h"

#include <QProcess>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 maxOutputBytes = 64 * 1024;

QStringList nonEmptyLines(const QByteArray &output)
{
    QStringList lines;
    // Splitting leaves an empty piece after the final newline, which is skipped: "a\n\nb\r\n"
    // gives a and b.
    for (const QByteArray &line : output.split('\n')) {
        if (const QString text = QString::fromUtf8(line).trimmed(); !text.isEmpty())
            lines.append(text);
    }
    return lines;
}

} // namespace

AccountsHelper::AccountsHelper(QString program)
    : m_program(std::move(program))
{
}

AccountsHelper::~AccountsHelper()
{
    dispose();
}

void AccountsHelper::dispose()
{
    for (QProcess *process : findChildren<QProcess *>()) {
        // Disconnecting comes before the kill, or the forced end would be reported as an error.
        // The wait then blocks until the process is gone.
        process->disconnect(this);
        process->kill();
        process->waitForFinished();
        process->deleteLater();
    }
}

void AccountsHelper::getAccountsByType(const QString &type, AccountsHandler onAccounts)
{
    // Here the handler runs before this call returns; with a helper it runs later, from the event
    // loop.
    if (m_program.isEmpty())
        onAccounts({});
    else
        run({u"getAccountsByType"_s, type}, {}, std::move(onAccounts));
}

void AccountsHelper::getAuthToken(const QString &type, const QString &name, const QString &scope)
{
    run({u"getAuthToken"_s, type, name, scope}, {}, [this](const QStringList &lines) {
        if (lines.isEmpty())
            reportError(u"The accounts helper printed no token"_s);
        else
            Q_EMIT statusReported({AccountsExtensionEvent::Type::Token, lines.first()});
    });
}

void AccountsHelper::invalidateAuthToken(const QString &type, const QString &token)
{
    // Every user of the machine can read a command line, so the token goes through the standard input.
    run({u"invalidateAuthToken"_s, type}, token.toUtf8() + '\n', [](const QStringList &) {});
}

void AccountsHelper::run(const QStringList &arguments, const QByteArray &input, LinesHandler onLines)
{
    if (m_program.isEmpty())
        return;

    auto *process = new QProcess(this);
    process->setStandardErrorFile(QProcess::nullDevice());
    connect(process, &QProcess::started, this, [process, input] {
        process->write(input);
        // Closing the channel gives the helper an end of input, even when there was nothing to
        // write.
        process->closeWriteChannel();
    });
    connect(process, &QProcess::readyReadStandardOutput, this, [process] {
        // Output is not read until the process ends, so the bytes available are the whole answer
        // so far. More than 65536 of them end the process, which finished then reports as an
        // unusable answer.
        if (process->bytesAvailable() > maxOutputBytes)
            process->kill();
    });
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return; // finished() follows
        // After a failed start no finished signal comes, so the process is released and the error
        // reported here.
        process->deleteLater();
        reportError(process->errorString());
    });
    connect(process, &QProcess::finished, this,
            [this, process, onLines = std::move(onLines)](int exitCode, QProcess::ExitStatus status) {
                process->deleteLater();
                // The size is checked again because a helper can end by itself before the kill
                // takes effect.
                if (status != QProcess::NormalExit || process->bytesAvailable() > maxOutputBytes)
                    reportError(u"The accounts helper gave no usable answer"_s);
                else if (exitCode != 0)
                    reportError(u"The accounts helper ended with status %1"_s.arg(exitCode));
                else
                    onLines(nonEmptyLines(process->readAllStandardOutput()));
            });
    process->start(m_program, arguments);
}

void AccountsHelper::reportError(const QString &text)
{
    Q_EMIT statusReported({AccountsExtensionEvent::Type::Error, text});
}
