#pragma once

#include "chat/menu/QXAction.h"
#include "chat/menu/QXActionMenuItem.h"
#include "core/user/QXUser.h"
#include "ui/lists/SharedList.h"

/// The panel of actions on one user. It works on a copy of the user, which the popups that it opens keep.
class QXChatUserMenu : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through QXMenuShower")
    Q_PROPERTY(QXUser *user READ userForView CONSTANT)
    Q_PROPERTY(SharedListModel *fixedRows READ fixedRowsForView CONSTANT)
    Q_PROPERTY(SharedListModel *items READ itemsForView CONSTANT)

public:
    using Rows = SharedList<QXActionMenuItem>;

    explicit QXChatUserMenu(const QXUser &user);

    const QXUserPtr &user() const { return m_user; }
    /// These follow the copy of the user.
    const Rows &fixedRows() const { return m_fixedRows; }
    /// These are chosen once, by the rights of the moment when the menu opens.
    const Rows &items() const { return m_items; }

    /// Asks the server for the user's whole record and brings the copy up to date.
    void refresh();

    void addItem(const TextKey &title, const QString &icon, QXAction action);
    void onAction(QXAction action) const;

Q_SIGNALS:
    /// A row was chosen, so the menu has done its job.
    void used();

private:
    void addFixedRows();
    void updateFixedRows();
    void addItems();
    void addModeratorItem();
    QString penaltyTitle() const;

    QXUser *userForView() const { return m_user.get(); }
    SharedListModel *fixedRowsForView() { return &m_fixedRows; }
    SharedListModel *itemsForView() { return &m_items; }

    QXUserPtr m_user;
    Rows m_fixedRows{this};
    Rows m_items{this};
};
