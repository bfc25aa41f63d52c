#pragma once

#include "platform/Observable.h"

#include <QValidator>
#include <QtQml/qqmlregistration.h>

#include <vector>

/// Keeps an input within its length and character limits. It removes what is not allowed instead of refusing the
/// edit, so a pasted text arrives with as much of it as may stay.
class InputFilter : public QValidator
{
    Q_OBJECT
    QML_ELEMENT
    /// The most characters; 0 for no limit.
    OBSERVABLE(int, maxChars, setMaxChars)
    /// The characters accepted; empty for all. "a-z" is a range, each "^" switches between accepting and refusing
    /// what follows (a leading one starts from all characters), and a backslash takes the next character literally.
    OBSERVABLE(QString, restrict, setRestrict)
    /// When false, line breaks become spaces.
    OBSERVABLE(bool, multiline, setMultiline)

public:
    explicit InputFilter(QObject *parent = nullptr);

    State validate(QString &text, int &cursor) const override;

    /// For editors that take no validator: brings the `text` and `cursorPosition` of a TextEdit within the limits.
    Q_INVOKABLE void enforce(QObject *editor) const;

private:
    struct Range {
        char16_t first;
        char16_t last;
        bool accepted;
    };

    void parseRestriction();
    bool accepts(QChar character) const;
    QString filtered(QStringView text) const;

    /// Later ranges override earlier ones.
    std::vector<Range> m_ranges;
};
