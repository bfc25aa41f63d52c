#pragma once

#include "rtmp/Value.h"
#include "rtmp/amf/Budget.h"

namespace rtmp::amf {

/// The compound values of a message in the order in which they open, for later values to refer to.
class ObjectTable
{
public:
    explicit ObjectTable(Budget &budget)
        : m_budget(budget)
    {
    }

    template <typename Read>
    Value add(Read read)
    {
        const qsizetype index = m_objects.size();
        m_objects.append({Value::null(), {}});
        Value value;
        const Budget::Cost cost = m_budget.nest([&] { value = read(); });
        m_objects[index] = {value, cost};
        return value;
    }

    Value recall(qsizetype index)
    {
        if (index >= m_objects.size())
            throw ProtocolError("A reference names no earlier object");
        m_budget.spend(m_objects.at(index).cost);
        return m_objects.at(index).value;
    }

private:
    struct Object {
        Value value;
        Budget::Cost cost;
    };

    Budget &m_budget;
    QList<Object> m_objects;
};

} // namespace rtmp::amf
