#pragma once

#include "rtmp/Handlers.h"
#include "utils/Str.h"

#include <QPointer>

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QXPopup;

/// The vocabulary of reply tables:
///
///     using namespace reply;
///     call("sendPresent", {
///         {2, closes(this)},
///         {1, noCoins},
///         {7, closes(this), text("it_is_unable_to_present_to_yourself"_key)},
///         {{8, 9}, guest},
///     }, kind, userId);
namespace reply {

template <typename Function>
concept Step = std::invocable<Function &, const Value &> || std::invocable<Function &>;

/// One thing to do about a reply: any function that takes the reply, or nothing.
class Outcome
{
public:
    template <Step Function>
    requires(!std::same_as<Function, Outcome>) Outcome(Function function)
    {
        if constexpr (std::invocable<Function &, const Value &>)
            m_function = std::move(function);
        else
            m_function = [function = std::move(function)](const Value &) mutable { function(); };
    }

    void operator()(const Value &result) const { m_function(result); }

private:
    rtmp::ReplyHandler m_function;
};

/// Rows that have no code of their own.
enum class Match { Always, Otherwise, Lost };
/// Runs for every reply, in its place among the rows.
inline constexpr Match always = Match::Always;
/// Runs for a reply that no row has a code for.
inline constexpr Match otherwise = Match::Otherwise;
/// Runs instead of any reply when the call left but its link ended before the reply came. The reply may or may not
/// have been on its way, so the call is taken as not delivered: such a row takes the road of a call that could not
/// leave.
inline constexpr Match lost = Match::Lost;

template <typename Number>
concept CodeNumber = (std::integral<Number> || std::is_enum_v<Number>)&&!std::same_as<Number, Match>;

/// A reply code, given as a number or an enumerator.
struct Code {
    template <CodeNumber Number>
    constexpr Code(Number number)
        : value(static_cast<int>(number))
    {
    }

    int value;
};

/// A row of a reply table: which replies it answers, and its outcomes in order.
struct Row {
    Row(Code code, Step auto... steps)
        : codes{code}
        , outcomes{Outcome(std::move(steps))...}
    {
    }
    Row(std::initializer_list<Code> anyOf, Step auto... steps)
        : codes(anyOf)
        , outcomes{Outcome(std::move(steps))...}
    {
    }
    Row(Match when, Step auto... steps)
        : match(when)
        , outcomes{Outcome(std::move(steps))...}
    {
    }

    bool lists(int code) const;

    std::optional<Match> match;
    std::vector<Code> codes;
    std::vector<Outcome> outcomes;
};

/// What a remote call does with its reply: a table, one outcome, or nothing.
class Handler
{
public:
    Handler() = default;
    /// The reply is read as an integer. One that no row answers is ignored.
    Handler(std::initializer_list<Row> table);
    template <Step Function>
    requires(!std::same_as<Function, Handler>) Handler(Function function)
        : m_function(Outcome(std::move(function)))
    {
    }

    explicit operator bool() const { return bool(m_function); }
    void operator()(const Value &result) const;
    /// Runs the rows for a lost call, if the table has any.
    rtmp::LossHandler lossHandler() const { return m_onLoss; }

private:
    rtmp::ReplyHandler m_function;
    rtmp::LossHandler m_onLoss;
};

/// Lets the server answer and ignores what it says. With `{}` as the handler, no answer is asked for.
void ignore();

/// The guest popup.
void guest();
/// The no-coins popup with its usual text.
void noCoins();
/// The no-coins popup with this text.
Outcome noCoinsFor(const TextKey &key);
/// The notice that the user lacks the right.
void noAdmin();
/// The notice that clones may not vote.
void noClones();
/// The system popup with this text.
Outcome text(const TextKey &key);

/// Closes whatever popup is current, through the layer.
void closeCurrent();
/// The popup's own close operation.
Outcome closes(QXPopup *popup);
/// For a `lost` row of a popup that closed at sending: the popup comes back as the user left it, under the notice that
/// what they sent may not have reached the server. Several that come back at once share one notice.
Outcome comesBack(QXPopup *popup);

namespace detail {

template <typename Owner, typename Function>
void runFor(Owner *owner, const Function &function, const Value &result)
{
    if constexpr (!std::is_member_function_pointer_v<Function>)
        Outcome{function}(result);
    else if constexpr (std::invocable<Function, Owner *, const Value &>)
        (owner->*function)(result);
    else
        (owner->*function)();
}

} // namespace detail

/// Runs a member function of a shared object, or a lambda that uses it, and keeps the object alive until then:
/// a reply must still act after its popup has closed.
template <typename Owner, typename Function>
Outcome keep(Owner *owner, Function function)
{
    return [alive = owner->shared_from_this(), owner, function = std::move(function)](const Value &result) {
        detail::runFor(owner, function, result);
    };
}

/// Like keep(), for a reply that only matters to a QObject while that exists.
template <typename Owner, typename Function>
Outcome ifAlive(Owner *owner, Function function)
{
    return [guard = QPointer<Owner>(owner), function = std::move(function)](const Value &result) {
        if (guard)
            detail::runFor(guard.data(), function, result);
    };
}

} // namespace reply
