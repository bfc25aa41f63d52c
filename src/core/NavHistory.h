#pragma once

#include <QStringList>

/// Where the user has been, the channel grid or a channel, for the Back key.
class NavHistory
{
public:
    /// The step of the channel grid. Every other step is a channel id.
    static constexpr QLatin1String select{"select"};

    const QStringList &steps() const { return m_steps; }

    void addStep(const QString &step);
    /// Takes the present place and the one before it off the history, and gives the latter.
    QString getStep();
    /// Returns to the previous place, which records itself again.
    void back();

private:
    QStringList m_steps;
};
