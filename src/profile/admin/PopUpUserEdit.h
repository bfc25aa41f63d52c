#pragma once

#include "profile/admin/UserEditModel.h"
#include "ui/lists/SharedList.h"
#include "ui/popup/QXPopup.h"

/// Lets an administrator edit the fields of a user's record, and sends the whole record back.
class PopUpUserEdit : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    OBSERVABLE(QString, userId, setUserId)
    OBSERVABLE(bool, loading, setLoading, true)
    Q_PROPERTY(SharedListModel *fields READ fields CONSTANT)

public:
    SharedList<UserEditModel> *fields() { return &m_fields; }

    /// Does nothing while there are no fields: the server would save an empty record.
    Q_INVOKABLE void save();

protected:
    void created() override;

private:
    void showFields(const Value &record);

    SharedList<UserEditModel> m_fields{this};
};
