/*
 * Holds one field of the record both as it was received and as the text being edited. The received
 * value decides whether the row can be edited, and value() picks which of the two is saved.
 */
#include "profile/admin/UserEditModel.h"

#include "profile/admin/RecordText.h"

using namespace Qt::StringLiterals;

UserEditModel::UserEditModel(const Value::Entry &field)
    : m_name(field.key)
    , m_title(RecordText::ofValue(field.value))
    , m_received(field.value)
{
}

bool UserEditModel::isEditable() const
{
    // This looks at the received value and not at the title, so the answer stays the same while
    // the user types, as the CONSTANT property promises.
    return RecordText::isFlat(m_received) && m_received.toText().size() <= RecordText::maxValueLength;
}

void UserEditModel::edit(const QString &text)
{
    // An input that has been cleared may hand over a null string.
    setTitle(text.isNull() ? u""_s : text);
}

Value UserEditModel::value() const
{
    if (!isEditable())
        return m_received;
    // The match is exact: "true" becomes a Boolean, but "True" stays text.
    if (title() == u"true" || title() == u"false")
        return title() == u"true";
    return title();
}

#include "moc_UserEditModel.cpp"
