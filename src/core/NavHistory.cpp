#include "core/NavHistory.h"

#include "core/QX.h"

namespace {
constexpr qsizetype maxSteps = 100;
}

void NavHistory::addStep(const QString &step)
{
    m_steps.append(step);
    if (m_steps.size() > maxSteps)
        m_steps.removeFirst();
}

QString NavHistory::getStep()
{
    if (m_steps.size() <= 1)
        return select;
    m_steps.removeLast();
    return m_steps.takeLast();
}

void NavHistory::back()
{
    const QString step = getStep();
    if (step == select)
        QX::app().showSelectView();
    else if (!step.isEmpty())
        QX::app().play(step);
}
