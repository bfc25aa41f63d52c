#pragma once

#include "platform/Observable.h"
#include "rtmp/Value.h"

#include <QtQml/qqmlregistration.h>

/// One field of a user's record in the administrators' editor.
class UserEditModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes from the server")
    OBSERVABLE(QString, name, setName)
    /// The value as text. Null for one that arrived empty and has not been edited.
    OBSERVABLE(QString, title, setTitle)
    /// False for a nested value and for a text longer than a row shows, which are only shown.
    Q_PROPERTY(bool editable READ isEditable CONSTANT)

public:
    explicit UserEditModel(const Value::Entry &field);

    bool isEditable() const;
    Q_INVOKABLE void edit(const QString &text);

    /// What is saved: "true" and "false" as Booleans and any other title as text, numbers too. A value that is only
    /// shown goes back as it came.
    Value value() const;

private:
    Value m_received;
};
