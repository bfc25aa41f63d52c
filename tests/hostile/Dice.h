#pragma once

#include <QRandomGenerator>

#include <iterator>

/// The one source of chance in a hostile run: the same seed gives the same throws on every machine.
class Dice
{
public:
    explicit Dice(quint32 seed)
        : m_generator(seed)
    {
    }

    int below(qsizetype limit) { return m_generator.bounded(static_cast<int>(limit)); }
    bool percent(int chance) { return below(100) < chance; }

    template <typename Choices>
    auto pick(const Choices &choices)
    {
        return *std::next(std::begin(choices), below(std::ssize(choices)));
    }

    template <typename Choice>
    Choice pick(std::initializer_list<Choice> choices)
    {
        return pick<std::initializer_list<Choice>>(choices);
    }

private:
    QRandomGenerator m_generator;
};
