#pragma once

#include <QList>
#include <QString>

#include <memory>

class Forger;
class QXPopup;

/// A class of popup, and how to make one about somebody made up.
struct PopupKind {
    QString name;
    std::shared_ptr<QXPopup> (*make)(Forger &forger);
};

/// Every popup of the application, those that nothing opens included.
QList<PopupKind> popupKinds();
