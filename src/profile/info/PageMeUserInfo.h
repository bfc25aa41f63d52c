#pragma once

#include "profile/info/PhotoUpload.h"
#include "ui/popup/PopupPage.h"

/// The first page of the user's own profile: their standing, a new nick, their sex, and the ways to the site's profile
/// editor and to the VIP status.
class PageMeUserInfo : public PopupPage
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pages are built by their popup")
    /// What the nick field takes from the user, which changes with a crown won or lost.
    Q_PROPERTY(QString nickAlphabet READ nickAlphabet NOTIFY crownChanged)
    Q_PROPERTY(int nickMaxLength READ nickMaxLength NOTIFY crownChanged)

public:
    PageMeUserInfo();

    Q_INVOKABLE static void buyNick(const QString &nick);
    /// The characters that this user may type into a nick, as a pattern of WordUtils.
    Q_INVOKABLE static QString getRestrict(const QString &userId);
    Q_INVOKABLE static int getMaxChar(const QString &userId);
    Q_INVOKABLE static void chooseSex(bool female);
    Q_INVOKABLE static void openProfileEditor();
    Q_INVOKABLE static void showVIP();

    static QString nickAlphabet();
    static int nickMaxLength();

    /// What a tap on the user's photo would do: watches their own channel. No control leads here.
    static void onClickAvatar();
    /// No control leads here either.
    PhotoUpload &photoUpload() { return m_photoUpload; }

Q_SIGNALS:
    void crownChanged();

private:
    PhotoUpload m_photoUpload;
};
