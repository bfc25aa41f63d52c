#pragma once

#include "platform/Observable.h"
#include "platform/TextKey.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// One kind of magic effect: its picture and texts, and the terms that the server sets.
class EffectSlot : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the effects table")

    OBSERVABLE(QString, id, setId)
    /// The name of the effect's picture.
    OBSERVABLE(QString, icon, setIcon)

    OBSERVABLE(int, price, setPrice)
    /// The duration in seconds.
    OBSERVABLE(int, time, setTime)
    OBSERVABLE(bool, onlyModer, setOnlyModer)

    /// The animal's name, and the form of it that says what somebody is turned into.
    OBSERVABLE(QString, baseTitle, setBaseTitle)
    OBSERVABLE(QString, rodTitle, setRodTitle)
    OBSERVABLE(QString, title, setTitle)
    OBSERVABLE(QString, descr, setDescr)
    /// What is shown in place of each chat line of the enchanted user.
    OBSERVABLE(QString, phrase, setPhrase)

public:
    using QObject::QObject;

    /// The bundle keys of the texts; empty where the texts are fixed.
    TextKey baseTitleResKey;
    TextKey rodTitleResKey;
    TextKey titleResKey;
    TextKey descrResKey;
    TextKey templateResKey;
};
