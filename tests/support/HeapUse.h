#pragma once

#include <QtGlobal>

#include <malloc.h>

#ifdef __has_feature
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define VORLANO_HEAP_OF_THE_SANITIZER
#endif
#endif

/// What the program holds on its heap, for tests of what an input may make it keep.
namespace heapuse {

inline qint64 bytesNow()
{
#ifdef VORLANO_HEAP_OF_THE_SANITIZER
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
#endif
}

/// The most that the heap grew by above where it stood when this was made, as often as it is looked at.
class Peak
{
public:
    /// Looks once more.
    void look() { m_most = std::max(m_most, bytesNow() - m_start); }
    qint64 bytes() const { return m_most; }

private:
    qint64 m_start = bytesNow();
    qint64 m_most = 0;
};

} // namespace heapuse
