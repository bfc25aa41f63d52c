// Lists that are kept in two places must not drift apart.

#include "app_support/AppTest.h"
#include "core/translator/QXTranslator.h"
#include "core/translator/QXTranslatorClient.h"
#include "hostile/Forger.h"
#include "hostile/Popups.h"
#include "service/Answer.h"
#include "support/Sources.h"

using testing::IsSupersetOf;
using testing::UnorderedElementsAreArray;

namespace {

using ProtocolTest = AppTest;

TEST_F(ProtocolTest, TheClientTakesExactlyTheServersCallbacks)
{
    // Pins the number as well, so that a callback lost from both lists at once is still noticed. A
    // new callback changes both lists and this number.
    EXPECT_EQ(Forger::callbackNames().size(), 99);
    EXPECT_THAT(app().connector().client().callbackNames(), UnorderedElementsAreArray(Forger::callbackNames()));
}

TEST(Protocol, TheLocalServiceAnswersEveryCallThatTheSourcesMake)
{
    // The first argument may choose between two names.
    const QRegularExpression call(R"((?:connector\(\)\.|m_connector->|\s)call\(([^,;]*))");
    // Takes what stands between "call(" and the first comma or semicolon; the quoted words in it
    // are the names. From call(isOn ? "a" : "b", x) both a and b are found.
    const QString firstArguments = matchesIn(clientSources(), call).join(u' ');
    QStringList sent = matchesIn(firstArguments, QRegularExpression(R"re("(\w+)")re"));
    // removeOne() below takes out a single entry, so a name called from two places would otherwise
    // remain and fail the test.
    sent.removeDuplicates();
    // Guards the search itself: if the pattern stopped matching, the empty list would pass the
    // last check.
    ASSERT_THAT(sent, IsSupersetOf({"sendMessage", "logOut", "removeModerStake", "buyVIP"}));

    for (const service::Answer &answer : service::allAnswers())
        sent.removeOne(answer.name);
    EXPECT_THAT(sent, testing::IsEmpty());
}

TEST(Protocol, TheHostileRunKnowsEveryPopup)
{
    QMultiHash<QString, QString> subclasses;
    const QRegularExpression declaration(R"(class (\w+)(?: final)? : public (\w+))");
    for (const QRegularExpressionMatch &match : declaration.globalMatch(clientSources()))
        subclasses.insert(match.captured(2), match.captured(1));

    // Walks down from QXPopup and keeps only classes without subclasses. If B derives from A and A
    // from QXPopup, B is expected in the list and A is not.
    QStringList popups;
    for (QStringList unvisited{u"QXPopup"_s}; !unvisited.isEmpty();) {
        const QString name = unvisited.takeLast();
        unvisited += subclasses.values(name);
        if (!subclasses.contains(name))
            popups += name;
    }
    QStringList known;
    for (const PopupKind &kind : popupKinds())
        known += kind.name;
    EXPECT_THAT(known, UnorderedElementsAreArray(popups));
}

} // namespace
