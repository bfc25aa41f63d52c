/*
 * Covers signing in and registering by email, from the address rule through the two forms to a
 * full round against the service. The forms check their fields first and then send the address
 * with a key made from address and password, never the password itself. Most tests play the server
 * by hand: reply answers a call, while send delivers onLogIn, which comes as a notice. The last
 * test lets the service answer and reads the registration key from its console.
 */
#include "app_support/ServiceTest.h"
#include "core/reg/Credentials.h"
#include "core/reg/PopUpLogin.h"
#include "core/reg/PopUpReg.h"
#include "service/Console.h"
#include "ui_support/Gallery.h"

namespace {

const QString email = u"alice@example.com"_s;
// The final 1 is what the display check looks for, and the Cyrillic letters make the key depend on
// how the text is encoded.
const QString password = u"пароль1"_s;
/// What md5sum gives for the two, joined.
const QString loginKey = u"77880b542301434b38e4a2f04f55ee82"_s;

std::shared_ptr<PopUpReg> openFilledRegistration()
{
    const auto popup = QX::app().popuper().open<PopUpReg>();
    popup->setInputEmail(email);
    popup->setInputPassword(password);
    popup->setInputPasswordAccept(password);
    return popup;
}

// Types after what the field already holds. Tests use this to complete a value, as when ".com"
// follows "alice@example".
void fill(WindowDriver &window, const QString &input, const QString &text)
{
    window.tap(input);
    window.type(text);
}

TEST(CredentialsTest, AnAddressMayStandAnywhereInTheText)
{
    for (const QString text : {"a@b.cd", "first.last-1@mail-2.example.museum", "пишите на .@_.42!", "a@b.c.de",
                               "a@b.c-d.ef", "@@a@b@c.de", "a@b.cd.e"})
        EXPECT_TRUE(Credentials::containsEmail(text)) << text.toStdString();
    for (const QString text : {"", "a@b.c", "a@bcd", "@b.cd", "a @b.cd", "a@.cd", "a@b..cd", "a@b.c-d", "a@b.", "a@",
                               "я@b.cd", "a@б.cd", "a@b.рф"})
        EXPECT_FALSE(Credentials::containsEmail(text)) << text.toStdString();
}

TEST(CredentialsTest, AHostileTextIsReadToItsEnd)
{
    // A rule that backtracks, or starts over at each character, would take hours over these.
    for (const QString piece : {"a", "a.", "a@", "@a.-a"}) {
        const QString text = u"a@"_s + piece.repeated(500'000);
        EXPECT_FALSE(Credentials::containsEmail(text)) << piece.toStdString();
        // An address at the very end must still be found, so the rule cannot pass by giving up on
        // long texts.
        EXPECT_TRUE(Credentials::containsEmail(QString(text + u" a@b.cd"_s))) << piece.toStdString();
    }
}

using EmailLoginTest = AppTest;

TEST_F(EmailLoginTest, TheLoginSendsTheKeyAndNeverShowsThePassword)
{
    const auto popup = popuper().open<PopUpLogin>();
    // Without a dot after the sign the address is refused in the form, and nothing is sent.
    fill(window(), "inputEmail", "alice@example");
    window().tap("logIn");
    EXPECT_TRUE(window().shows(notice("login_error_email"_key)));
    EXPECT_EQ(server().count("logIn"), 0);

    fill(window(), "inputEmail", ".com");
    // The first Return moves on to the password field and the second submits the form.
    window().press(Qt::Key_Return);
    window().paste(password);
    window().press(Qt::Key_Return);
    EXPECT_FALSE(popup->errorEmail());
    EXPECT_EQ(server().last("logIn").arguments, Value::list({email, loginKey}));
    EXPECT_THAT(window().property("inputPassword", "displayText").toString().toStdString(),
                testing::Not(testing::HasSubstr("1")));
}

TEST_F(EmailLoginTest, OnlyASuccessfulLoginClosesTheForm)
{
    const auto popup = popuper().open<PopUpLogin>();
    popup->setInputEmail(email);
    popup->logIn();
    // The address is checked in the form, but the password is not.
    EXPECT_EQ(server().count("logIn"), 1) << "an empty password is the server's to refuse";

    server().send("onLogIn", 1);
    // A success that arrives while the notice covers the form does not close it, so the form is
    // back after the hide. The same code closes it once it is on top.
    server().send("onLogIn", 3);
    EXPECT_EQ(shown(), notice("wrong_email_or_password"_key));
    popuper().hide();
    EXPECT_EQ(shown(), "PopUpLogin");
    server().send("onLogIn", 3);
    EXPECT_EQ(shown(), "");

    // The registration form closes on a successful login as well.
    popuper().open<PopUpReg>();
    server().send("onLogIn", 3);
    EXPECT_EQ(shown(), "");
}

TEST_F(EmailLoginTest, EachFormReplacesItselfByTheOther)
{
    popuper().open<PopUpLogin>();
    window().tap("showRegistration");
    EXPECT_EQ(shown(), "PopUpReg");
    window().tap("showLogin");
    EXPECT_EQ(shown(), "PopUpLogin");
    // An empty queue shows that the forms took each other's place and were not stacked.
    EXPECT_TRUE(popuper().queue().empty());
}

TEST_F(EmailLoginTest, ARegistrationWithAMarkSendsNothing)
{
    const struct {
        QString email, password, again;
        /// The address, no password, a short one, another confirmation.
        std::array<bool, 4> marks;
    } cases[] = {
        {"alice", "123456", "123456", {true, false, false, false}},
        {email, "12345", "12345", {false, false, true, false}},
        {email, "", {}, {false, true, false, false}},
        {email, "123456", "123457", {false, false, false, true}},
        {{}, {}, "1", {true, true, false, true}},
    };
    const auto popup = popuper().open<PopUpReg>();
    // One popup serves all the rows, so each comparison also proves that marks from the row before
    // were cleared.
    for (const auto &form : cases) {
        popup->setInputEmail(form.email);
        popup->setInputPassword(form.password);
        popup->setInputPasswordAccept(form.again);
        // Both actions run the same checks, and neither may send anything while a mark is set.
        popup->sendSecretKey();
        popup->reg();
        EXPECT_EQ((std::array{popup->errorEmail(), popup->errorNoPass(), popup->shortPass(), popup->errorAcceptPass()}),
                  form.marks);
    }
    EXPECT_EQ(server().count("sendSecretKey") + server().count("reg"), 0);
    EXPECT_EQ(popup->state(), PopUpReg::Normal);
}

TEST_F(EmailLoginTest, AKeyThatCannotBeAskedForLeavesTheFormAsItWas)
{
    const auto popup = openFilledRegistration();
    // With the connection ended the call cannot go out, so the form must not move to the state
    // that waits for a key.
    server().end();
    popup->sendSecretKey();
    EXPECT_EQ(popup->state(), PopUpReg::Normal);
}

TEST_F(EmailLoginTest, ARefusedRegistrationMarksItsCause)
{
    const auto popup = openFilledRegistration();
    popup->sendSecretKey();
    EXPECT_EQ(server().last("sendSecretKey").arguments, Value::list({email, loginKey}));
    popup->reg();
    // An empty secret key is sent as it is. The server refuses it with code 1.
    EXPECT_EQ(server().last("reg").arguments, Value::list({email, loginKey, ""}));
    server().reply("reg", 1);
    EXPECT_TRUE(popup->errorSekretKey());

    popup->reg();
    server().reply("reg", 2);
    EXPECT_TRUE(popup->errorEmail());
    // The mark from the first refusal is still there after the second, which adds its own.
    EXPECT_TRUE(popup->errorSekretKey());
    EXPECT_EQ(shown(), "Слишком длинный email");
}

TEST_F(EmailLoginTest, AnAcceptedRegistrationSignsInIfTheFormStillPasses)
{
    const auto popup = openFilledRegistration();
    popup->reg();
    // The form is checked again when the acceptance arrives. With the password cleared it no
    // longer passes, so no login follows.
    popup->setInputPassword({});
    server().reply("reg", 3);
    EXPECT_EQ(shown(), "PopUpReg");
    EXPECT_EQ(server().count("logIn"), 0);

    // The test keeps no pointer to this popup, and it is hidden before the reply. The login must
    // still go out with the address and key that were registered.
    openFilledRegistration()->reg();
    popuper().hideAll();
    flushEvents();
    server().reply("reg", 3);
    EXPECT_EQ(server().last("logIn").arguments, Value::list({email, loginKey})) << "though the popup has closed";
}

TEST_F(EmailLoginTest, Gallery)
{
    showInGallery("login", [] { popuper().open<PopUpLogin>(); });
    showInGallery("registration", [] { popuper().open<PopUpReg>(); });
    showInGallery("registration-errors", [] {
        const auto popup = popuper().open<PopUpReg>();
        popup->setInputPassword("123");
        popup->sendSecretKey();
    });
    showInGallery("registration-key", [this] {
        popuper().open<PopUpReg>();
        fill(window(), "inputEmail", email);
        fill(window(), "inputPassword", "secret");
        fill(window(), "inputPasswordAccept", "secret");
        window().tap("sendSecretKey");
        window().tap("reg");
        server().reply("reg", 1);
    });
}

TEST(CredentialsFieldTest, ErrorsOfSeveralLinesKeepThemWhateverSizesTheWindowPassesThrough)
{
    TestPlatform platform;
    TestWindow window;
    const auto host = makeShared<QXPopup>();
    const QString error = u"Пароль має бути не коротшим за шість символів і не збігатися з адресою пошти."_s;
    window.load(uR"(Item {
        id: root
        property QXPopup host
        property string error
        QXPopupSkin {
            hostComponent: root.host
            maximumWidth: Infinity
            CredentialsIntro { text: root.error }
            CredentialsField { defaultText: "Пошта"; error: root.error }
            CredentialsField { defaultText: "Пароль"; error: root.error }
            CredentialsField { defaultText: "Пароль ще раз"; error: root.error }
        }
    })"_s,
                {{u"host"_s, QVariant::fromValue(host.get())}, {u"error"_s, error}});

    // Every ordered pair is tried, 25 in all, so the window grows, shrinks and keeps its width
    // between the two sizes.
    const int widths[] = {360, 480, 640, 800, 1280};
    for (const int first : widths) {
        for (const int second : widths) {
            window.resizeTwice({first, 800}, {second, 800});
            EXPECT_THAT(gallery::faults(window), testing::IsEmpty()) << first << " px, then " << second << " px";
        }
    }
}

using EmailLoginServiceTest = ServiceTest;

TEST_F(EmailLoginServiceTest, AGuestRegistersLogsOutAndSignsInAgain)
{
    popuper().open<PopUpReg>();
    fill(window(), "inputEmail", email);
    fill(window(), "inputPassword", "secret");
    fill(window(), "inputPasswordAccept", "secret");
    window().tap("sendSecretKey");
    // No key has been entered yet, so the service refuses and the form stays open for the second
    // attempt.
    window().tap("reg");
    settle();
    EXPECT_TRUE(window().shows(notice("reg_error_secret_key"_key)));

    // The first word of the console's answer is cut off, and what follows it is typed as the key.
    fill(window(), "inputSecretKey", service::Console(service).run("secret-keys").text.section(u' ', 1));
    window().tap("reg");
    settle();
    EXPECT_EQ(shown(), "");
    ASSERT_FALSE(me().isGuest());
    EXPECT_EQ(me().id(), account(email).id);

    app().logOut();
    settle();
    EXPECT_TRUE(me().isGuest());
    // Becoming a guest here is not enough: the service must also have let go of the account.
    EXPECT_FALSE(account(email).isOnline());

    popuper().open<PopUpLogin>();
    fill(window(), "inputEmail", email);
    // One letter short, so the service refuses it. The "t" typed after the notice completes the
    // password in the same field.
    fill(window(), "inputPassword", "secre");
    window().tap("logIn");
    settle();
    EXPECT_EQ(shown(), notice("wrong_email_or_password"_key));

    popuper().hide();
    fill(window(), "inputPassword", "t");
    window().tap("logIn");
    settle();
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(me().id(), account(email).id);
}

} // namespace
