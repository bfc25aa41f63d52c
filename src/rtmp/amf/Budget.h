#pragma once

#include "rtmp/ProtocolError.h"

#include <QString>

#include <algorithm>
#include <utility>

namespace rtmp::amf {

/// Bounds the size and depth of what one message decodes to. A reference costs as much as what it refers to, for
/// although copies share their data, whoever walks the result visits each of them.
class Budget
{
public:
    struct Cost {
        qsizetype bytes = 0;
        int depth = 0;
    };

    static constexpr int maxDepth = 64;
    static constexpr qsizetype maxBytes = 64 << 20;

    void spend(Cost cost)
    {
        m_spent += cost.bytes;
        m_deepest = std::max(m_deepest, m_depth + cost.depth);
        if (m_spent > maxBytes || m_deepest > maxDepth)
            throw ProtocolError("A value is too large or nests too deep");
    }

    void spendOnValue() { spend({bytesPerValue}); }

    QString spendOnText(QString text)
    {
        spend({text.size() * qsizetype(sizeof(QChar))});
        return text;
    }

    /// Runs `read` one level deeper and tells what it cost.
    template <typename Read>
    Cost nest(Read read)
    {
        const qsizetype spentBefore = m_spent;
        const int deepestBefore = std::exchange(m_deepest, 0);
        ++m_depth;
        spendOnValue();
        read();
        --m_depth;
        const Cost cost{m_spent - spentBefore, m_deepest - m_depth};
        m_deepest = std::max(m_deepest, deepestBefore);
        return cost;
    }

private:
    static constexpr qsizetype bytesPerValue = 64;

    qsizetype m_spent = 0;
    int m_depth = 0;
    int m_deepest = 0;
};

} // namespace rtmp::amf
