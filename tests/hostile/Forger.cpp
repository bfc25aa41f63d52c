/*
 * Turns the shapes of protocol.json into random values by walking them recursively. The public
 * functions look up a shape and pass it on; fill() sends texts, lists and records to functions of
 * their own, which come back to fill() for nested shapes and to make() for references. The choices
 * come from the shared Dice, so the same seed repeats the same values only while the order of
 * throws stays the same.
 */
#include "hostile/Forger.h"

#include "support/Sources.h"

#include <QScopedValueRollback>

using namespace Qt::StringLiterals;

namespace {

/// Kinds refer to themselves, so this is what ends a value.
constexpr int maxDepth = 24;
constexpr int longList = 130;

Value readProtocol()
{
    return Value::parseJson(contentsOf(VORLANO_SOURCE_DIR "/tests/hostile/protocol.json"));
}

} // namespace

Forger::Forger(Dice &dice)
    : m_dice(dice)
    , m_protocol(readProtocol())
{
}

// Static, so it reads the file itself instead of using the copy that a Forger holds.
QStringList Forger::callbackNames()
{
    return readProtocol()["callbacks"].keys();
}

Value Forger::make(const QString &kind)
{
    const ValueList shapes = m_protocol["kinds"][kind].values();
    // An unknown kind gives an empty list, from which pick() could not choose. Throwing makes a
    // misspelt reference show at once.
    if (shapes.isEmpty())
        throw std::runtime_error("protocol.json has no kind " + kind.toStdString());
    return fill(m_dice.pick(shapes));
}

Value Forger::argumentsOf(const QString &callback)
{
    ValueList arguments = fillList(m_protocol["callbacks"][callback]).values();
    // With two arguments the new size is 0 to 3, so the list may be cut, stay as it is or gain an
    // empty value. The list itself is never swapped for an oddity, because fillList() is called
    // directly.
    if (m_dice.percent(m_spoiling))
        arguments.resize(m_dice.below(arguments.size() + 2));
    return Value::list(arguments);
}

Value Forger::replyTo(const QString &call)
{
    const Value shape = m_protocol["replies"][call];
    return shape.isUndefined() || m_dice.percent(15) ? make(u"code"_s) : fill(shape);
}

Value Forger::fill(const Value &shape)
{
    // Puts the old depth back on each way out, exceptions included.
    const QScopedValueRollback descent(m_depth, m_depth + 1);
    // Comes before the spoiling, because oddity() can call make() and so descend again.
    if (m_depth > maxDepth)
        return {};
    if (m_dice.percent(m_spoiling))
        return oddity();
    if (shape.isText())
        return fillText(shape.toText());
    if (shape.isList())
        return fillList(shape);
    // Numbers, booleans and the like stand for themselves.
    return shape.isRecord() ? fillRecord(shape) : shape;
}

Value Forger::fillText(const QString &shape)
{
    static const QRegularExpression reference(uR"(\$([a-zA-Z]+))"_s);
    QString result = u""_s;
    qsizetype done = 0;
    for (const QRegularExpressionMatch &match : reference.globalMatch(shape)) {
        // A reference that is the whole text keeps the type of what it makes, such as a record. In
        // "$text!" the match covers 5 of 6 characters, so the value is turned into text and "!"
        // follows it.
        if (match.capturedLength() == shape.size())
            return make(match.captured(1));
        result += shape.mid(done, match.capturedStart() - done) + text(match.captured(1));
        done = match.capturedEnd();
    }
    return result + shape.mid(done);
}

Value Forger::fillList(const Value &shape)
{
    Value list = Value::list();
    // The repeated shape is filled anew for each item, so the items differ.
    for (const Value &item : shape[0] == Value("...") ? ValueList(length(), shape[1]) : shape.values())
        list.append(fill(item));
    return list;
}

Value Forger::fillRecord(const Value &shape)
{
    Value record = Value::record();
    for (const Value::Entry &field : shape.entries()) {
        const bool isOptional = field.key.endsWith(u'?');
        // A "$" key is made 0 to 6 times, or rarely 130; an optional one 0 or 1 times; a plain one
        // exactly once.
        const int count = field.key.startsWith(u'$') ? length() : isOptional ? m_dice.below(2) : 1;
        for (int made = 0; made < count; ++made) {
            const QString key = fillText(field.key.chopped(isOptional ? 1 : 0)).toText();
            record.set(key, fill(field.value));
        }
    }
    return record;
}

Value Forger::oddity()
{
    // A value that is well formed but belongs to some other kind.
    if (m_dice.percent(15))
        return make(m_dice.pick(m_protocol["kinds"].keys()));

    // Undefined and null are listed twice, which doubles their chance against the other entries.
    static const ValueList oddities{
        Value(),
        Value(),
        Value::null(),
        Value::null(),
        true,
        false,
        0,
        -0.0,
        -1,
        0.5,
        std::numeric_limits<int>::max(),
        std::numeric_limits<int>::min(),
        4'294'967'296.0,
        9e15,
        1e19,
        1e308,
        -1e308,
        qInf(),
        -qInf(),
        qQNaN(),
        "",
        " ",
        "1e999",
        "0x10",
        "%1%2%n%%",
        "../../?#",
        "<img src='http://evil.test/'><h1>",
        "\u202Eשלום\u202C\u0301\u0301\uFFFC\u2029",
        u"a\0b"_s,
        QString(QChar(0xD83D)),
        QString(2000, u'Ж'),
        u"*hi* слово "_s.repeated(150),
        QString(200, u'\n'),
        QByteArray("\xFF\xD8\xFF"),
        Value::date(qQNaN()),
        Value::date(-1e17),
        Value::list(),
        Value::list({Value::list({Value::null()}), 1}),
        Value::record(),
        Value::record({{"", Value()}, {"id", Value::record()}, {"length", -1}}),
    };
    return m_dice.pick(oddities);
}

int Forger::length()
{
    // Long lists are kept to the upper levels because nesting multiplies them: two levels of 130
    // already make 16,900 items.
    return m_depth <= 3 && m_dice.percent(2) ? longList : m_dice.below(7);
}
