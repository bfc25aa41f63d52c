#pragma once

#include "ui/popup/PagedPopup.h"

class BoxFriends;
class BoxMails;
class MyPresentsLayout;
class PageMeUserInfo;
class PagePrivs;
class Value;

/// The signed-in user's own profile, with the tabs "info", "friends", "presents", "mails", "privs" and "logins".
class PopUpMeUserInfo : public PagedPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    /// The tab to open on, if not "info".
    OBSERVABLE(QString, needShowState, setNeedShowState)

public:
    PopUpMeUserInfo();

    // Each is null until its tab has been chosen.
    PageMeUserInfo *infobox() const;
    BoxFriends *friends() const;
    BoxMails *mails() const;
    MyPresentsLayout *presentsLayout() const;
    PagePrivs *privs() const;

    /// Does nothing until the presents' tab has been chosen.
    void addPresentFMS(const Value &record) const;

protected:
    void created() override;
    std::shared_ptr<PopupPage> makePage(const QString &tab) override;
};
