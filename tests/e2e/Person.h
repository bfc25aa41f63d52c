#pragma once

#include "e2e/Edition.h"
#include "e2e_support/Client.h"

/// Who somebody is in the service's seed.
struct Role {
    QString account;
    QString nick;
    /// Without the account on their device they start as a guest.
    bool isOnDevice = true;
};

/// Somebody with the real client on a phone of their own. Each step waits until it can be done or has come true. One
/// that never does ends the test, saying who waited for what and what was on their screen.
class Person
{
public:
    /// Opens the application.
    Person(const LocalService &service, const Edition &edition, Role role);

    const QString &nick() const { return m_role.nick; }

    /// A target is an object name, an accessible name or a whole text.
    void taps(const QString &target);
    void scrollsTo(const QString &target, const QString &list);
    /// Replaces what the field holds.
    void types(const QString &field, const QString &text);
    /// An X key name.
    void presses(const QString &key);
    void closesPopup();

    /// Waits to be signed in, unless a guest, then taps the channel's tile and is let into its room.
    void tunesIn(const QString &channelId);
    /// Tunes in and sees it play.
    void watches(const QString &channelId);
    /// Opens the composer and types the line, which waits there.
    void writes(const QString &text);
    void says(const QString &text);
    /// Opens the menu of somebody in the room and picks a row.
    void chooses(const QString &row, const QString &nick);
    void addsAccountToDevice();
    /// Closes the window, as with its close button, and waits for the program to end.
    [[nodiscard]] testing::AssertionResult closesWindowAndIsGoneWithin(std::chrono::milliseconds limit);

    /// Any text that contains this one counts, but not one behind a popup.
    void sees(const QString &text);
    void seesNo(const QString &text);
    /// The chat's lines that are in sight hold the text exactly once.
    void readsOnce(const QString &text);
    /// The screen shows a run of different pictures, each of them that channel's.
    void seesPlaying(const QString &channelId);
    void seesPictureWaiting();
    void waitsFor(const QString &expectation, const std::function<bool()> &condition);

    /// Saves the screen when VORLANO_SCREENSHOTS names a folder.
    void screenshot(const QString &name);

private:
    ServiceAddresses addressesOnDevice() const;
    void require(const testing::AssertionResult &result = testing::AssertionSuccess()) const;

    const LocalService &m_service;
    Edition m_edition;
    Role m_role;
    /// Where the accounts helper looks for a guest's accounts.
    QTemporaryDir m_guestDevice;
    Screen m_screen{{360, 640}};
    Client m_client;
};
