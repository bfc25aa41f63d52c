#pragma once

#include <QObject>

/// An event filter for the window that looks at the first click only. If the user agreement is still to be accepted,
/// it stops that click and shows the agreement instead.
class FirstClickHandler : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
