#pragma once

#include "app_support/ChatTest.h"
#include "app_support/Menu.h"

/// A signed-in member with "Борис" to act on.
class ModerationTest : public ChatTest
{
protected:
    /// A reply, and what `shown()` is after it.
    using Outcomes = std::vector<std::pair<Value, QString>>;

    ModerationTest() { signIn(); }

    /// Runs `request` afresh for each reply to the call of that name.
    void expectOutcomes(const QString &call, const std::function<void()> &request, const Outcomes &outcomes)
    {
        for (const auto &[reply, expected] : outcomes) {
            popuper().hideAll();
            request();
            server().reply(call, reply);
            EXPECT_EQ(shown(), expected) << call.toStdString() << " answered " << testing::PrintToString(reply);
        }
    }

    /// Opens a popup on Борис through his menu.
    template <typename Popup>
    Popup &open(const TextKey &row)
    {
        chooseInMenu(boris, row);
        if (!current<Popup>())
            throw std::runtime_error("The menu opened " + shown().toStdString());
        return *current<Popup>();
    }

    QString priceOn(const QString &button) { return window().property(button, "price").toString(); }

    const QXUserPtr boris = user(u"Борис"_s);
};
