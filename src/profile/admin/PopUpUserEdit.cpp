/*
 * Fetches a user's record, turns each field into an editable row and sends all the rows back as
 * one record. created asks for the record, showFields fills the rows when the reply comes, and
 * save reads them.
 */
#include "profile/admin/PopUpUserEdit.h"

#include "core/QX.h"
#include "core/translator/QXTranslator.h"
#include "platform/Shared.h"
#include "profile/admin/RecordText.h"

using namespace reply;

void PopUpUserEdit::save()
{
    if (m_fields.count() == 0)
        return;
    Value record = Value::record();
    // Rows that can't be edited are included too, with the value they came with, so the record
    // goes back whole.
    for (const auto &field : m_fields.rows())
        record.set(field->name(), field->value());
    QX::app().connector().call("saveUser", {{always, closes(this)}, {1, noAdmin}}, record);
}

void PopUpUserEdit::created()
{
    const Handler onGetUserForEdit{
        {1, noAdmin},
        {always, ifAlive(this, &PopUpUserEdit::showFields)},
    };
    QX::app().connector().call("getUserForEdit", onGetUserForEdit, userId());
}

void PopUpUserEdit::showFields(const Value &record)
{
    std::vector<std::shared_ptr<UserEditModel>> rows;
    for (const Value::Entry &field : RecordText::sortedEntries(record))
        rows.push_back(makeShared<UserEditModel>(field));
    // The rows are in place before loading ends, so whoever reacts to that change finds them
    // there.
    m_fields.assign(std::move(rows));
    setLoading(false);
}

#include "moc_PopUpUserEdit.cpp"
