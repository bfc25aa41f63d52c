#pragma once

#include <QString>

/// Any warning of Qt or QML fails the test that caused it, except one that the test expects: while this object lives,
/// warnings that contain its text are let through, and at least one must come.
class ExpectWarning
{
public:
    static void failTestsOnWarnings();

    explicit ExpectWarning(QString text);
    Q_DISABLE_COPY_MOVE(ExpectWarning)
    ~ExpectWarning();

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);

    QString m_text;
    bool m_hasCome = false;
};
