#pragma once

/// One-line declarations of observable fields. Each gives a QObject a property with its getter, its setter and the
/// signal `<name>Changed`; storing the value that the field already holds notifies nobody.

#include <QObject>

#include <cmath>
#include <memory>
#include <type_traits>
#include <utility>

namespace observable {

template <typename T>
bool same(const T &a, const T &b)
{
    if constexpr (std::is_floating_point_v<T>)
        return a == b || (std::isnan(a) && std::isnan(b));
    else if constexpr (std::is_same_v<T, QString>)
        return a == b && a.isNull() == b.isNull(); // "none" and the empty text differ
    else
        return a == b;
}

} // namespace observable

// clang-format off
// NOLINTBEGIN(bugprone-macro-parentheses): the arguments are types and names

/// OBSERVABLE(QString, title, setTitle) or, with a first value, OBSERVABLE(int, delay, setDelay, 20).
#define OBSERVABLE(Type, name, setter, ...)                                                                            \
    Q_PROPERTY(Type name READ name WRITE setter NOTIFY name##Changed)                                                  \
public:                                                                                                                \
    Type name() const { return m_##name; }                                                                             \
    void setter(Type value)                                                                                            \
    {                                                                                                                  \
        if (observable::same(m_##name, value))                                                                         \
            return;                                                                                                    \
        m_##name = std::move(value);                                                                                   \
        Q_EMIT name##Changed();                                                                                        \
    }                                                                                                                  \
    Q_SIGNAL void name##Changed();                                                                                     \
private:                                                                                                               \
    Type m_##name{__VA_ARGS__};

/// A field that shares the ownership of a QObject. QML reads it as a plain pointer, so the former object outlives the
/// notification.
#define OBSERVABLE_SHARED(Type, name, setter)                                                                          \
    Q_PROPERTY(Type *name READ name##Pointer NOTIFY name##Changed)                                                     \
public:                                                                                                                \
    const std::shared_ptr<Type> &name() const { return m_##name; }                                                     \
    void setter(std::shared_ptr<Type> value)                                                                           \
    {                                                                                                                  \
        if (m_##name == value)                                                                                         \
            return;                                                                                                    \
        m_##name.swap(value);                                                                                          \
        Q_EMIT name##Changed();                                                                                        \
    }                                                                                                                  \
    Q_SIGNAL void name##Changed();                                                                                     \
private:                                                                                                               \
    Type *name##Pointer() const { return m_##name.get(); }                                                             \
    std::shared_ptr<Type> m_##name;

// NOLINTEND(bugprone-macro-parentheses)
// clang-format on
