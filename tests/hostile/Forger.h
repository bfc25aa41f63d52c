#pragma once

#include "hostile/Dice.h"
#include "rtmp/Value.h"

/// Makes up what servers send, from the shapes in protocol.json, and spoils it on request.
///
/// In a shape, "$name" stands for any of the shapes listed under that kind, also inside a longer text;
/// `["...", shape]` is a list of any length; `{"$name": shape}` is a record with any number of such keys; and a key
/// that ends in "?" may be absent.
class Forger
{
public:
    explicit Forger(Dice &dice);

    static QStringList callbackNames();

    /// From now on this share of the values, at every depth, is replaced by something that does not belong there.
    void setSpoiling(int percent) { m_spoiling = percent; }

    Value make(const QString &kind);
    QString text(const QString &kind) { return make(kind).toText(); }
    Value argumentsOf(const QString &callback);
    /// Mostly of the reply's shape if it has one, and otherwise a result code.
    Value replyTo(const QString &call);

private:
    Value fill(const Value &shape);
    Value fillText(const QString &shape);
    Value fillList(const Value &shape);
    Value fillRecord(const Value &shape);
    Value oddity();
    int length();

    Dice &m_dice;
    const Value m_protocol;
    int m_spoiling = 0;
    int m_depth = 0;
};
