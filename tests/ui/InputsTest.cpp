/*
 * Tests what text the input controls accept, show and report. A table feeds the filter directly
 * with text and cursor; the fixture then loads the real controls and sends them keys, pasted text
 * and input method events, to show that the same limits hold on each way in. Further tests cover
 * placeholder and password, the signals of the form, and scrolling and focus in the text area.
 */
#include "support/TestPlatform.h"
#include "support/Testing.h"
#include "ui/inputs/InputFilter.h"
#include "ui_support/TestWindow.h"

namespace {

TEST(InputFilter, KeepsWhatTheLimitsAllow)
{
    struct Case {
        // An empty restriction lets all characters through. Otherwise it lists characters and
        // ranges; "^" switches to excluding what follows, and a backslash makes the next character
        // literal.
        const char16_t *restriction;
        // Zero means no limit. The length counts UTF-16 units, not visible characters.
        int maxChars;
        /// "|" marks the cursor.
        const char16_t *entered;
        const char16_t *kept;
    };
    // In "1 2a|-3" the space and the "a" go from before the cursor, which moves from 4 to 2. When
    // the text is too long, the characters just before the cursor give way first: "abXYZ|cd" with
    // a limit of 5 loses Y and Z. With nothing before the cursor, the end is cut. The emoji takes
    // two units, so with a limit of 3 it goes as a whole and is not split.
    const Case cases[] = {
        {u"", 0, u"a-^\\б|", u"a-^\\б|"},
        {u"0-9", 0, u"1 2a|-3", u"12|3"},
        {u"а-яЁё ", 0, u"ёж їжак|", u"ёж жак|"},
        {u"^a-z", 0, u"aB1|", u"B1|"},
        {u"A-Z^Q", 0, u"PQRs|", u"PR|"},
        {u"a\\-c\\^\\\\", 0, u"abc-^\\|", u"ac-^\\|"},
        {u"a-", 0, u"ab-|", u"a-|"},
        {u"\\", 0, u"a\\|", u"\\|"},
        {u"", 0, u"one\ntwo|", u"one two|"},
        {u"0-9", 3, u"a1b2c3d4|", u"123|"},
        {u"", 5, u"abXYZ|cd", u"abX|cd"},
        {u"", 2, u"|abcd", u"|ab"},
        {u"", 3, u"ab😀|", u"ab|"},
    };
    for (const Case &c : cases) {
        InputFilter filter;
        filter.setRestrict(QString::fromUtf16(c.restriction));
        filter.setMaxChars(c.maxChars);
        QString text = QString::fromUtf16(c.entered);
        int cursor = int(text.indexOf(u'|'));

        // remove() returns the text itself, and validate() changes both text and cursor in place.
        // Putting the mark back afterwards checks the two in one comparison.
        filter.validate(text.remove(cursor, 1), cursor);

        EXPECT_EQ(text.insert(cursor, u'|'), QString::fromUtf16(c.kept));
    }
}

class Inputs : public testing::Test
{
protected:
    // The second field gives the focus somewhere to go when a test leaves the control.
    void load(const QString &type, const QString &body)
    {
        window.load(
            u"Item { %1 { objectName: 'it'; width: 300; %2 } MyTextInput { objectName: 'next'; y: 300 } }"_s.arg(type,
                                                                                                                 body));
    }

    QString text() { return window.property(it, "text").toString(); }

    TestPlatform platform;
    TestWindow window;
    const QString it = u"it"_s;
};

TEST_F(Inputs, LimitsHoldForKeysPastingAndInputMethods)
{
    for (const QString &type : {u"MyTextInput"_s, u"InputForm"_s, u"ScrollTextArea"_s}) {
        SCOPED_TRACE(type.toStdString());
        load(type, u"maxChars: 6; restrict: '0-9'"_s);
        window.tap(it, Pointer::Touch);

        // The "x" is refused, which leaves "19". Left puts the cursor between the digits, where
        // the committed "я2" adds only its 2.
        window.type(u"1x9"_s);
        window.press(Qt::Key_Left);
        QInputMethodEvent composed;
        composed.setCommitString(u"я2"_s);
        // Sent straight to the focus object, as an input method does, so no key event takes part.
        QCoreApplication::sendEvent(window.window().focusObject(), &composed);
        EXPECT_EQ(text(), u"129"_s);

        window.paste(u"3 4 5 6 7"_s);
        // Three places are free, so 3, 4 and 5 go in at the cursor before the 9, and the rest is
        // dropped.
        EXPECT_EQ(text(), u"123459"_s);
    }
}

TEST_F(Inputs, PlaceholderIsNeverTheInputAndAPasswordIsMasked)
{
    load(u"TextInputDefault"_s, u"defaultText: 'pass'; isPass: true; property string input: getInputText()"_s);
    EXPECT_EQ(window.texts(), QStringList{u"pass"_s});
    window.tap(it);
    EXPECT_THAT(window.texts(), testing::IsEmpty());
    window.tap(u"next"_s);
    EXPECT_EQ(window.texts(), QStringList{u"pass"_s});

    window.tap(it);
    window.type(u"pass"_s);
    // Typed text that equals the placeholder counts as no input. Once more letters follow, the
    // whole word is reported.
    EXPECT_EQ(window.property(it, "input").toString().toStdString(), "");
    window.type(u"word"_s);
    EXPECT_EQ(window.property(it, "input"), u"password"_s);
    EXPECT_FALSE(window.shows(u"word"_s));
}

TEST_F(Inputs, FormTellsEnterFromItsButtonAndKeepsItsText)
{
    load(u"InputForm"_s, uR"(property string log
        onChange: log += "change:" + text + " "
        onSend: text => log += "send:" + text + " "
        onSendClicked: text => log += "button:" + text + " ")"_s);
    window.tap(u"input"_s);
    window.type(u"a"_s);
    window.press(Qt::Key_Return);
    window.find(it)->setProperty("text", u"b"_s);
    window.tap(u"sendBut"_s);
    // Return gives only send, while the button gives button and then send. Setting the text from
    // code logs no change.
    EXPECT_EQ(window.property(it, "log").toString(), u"change:a send:a button:b send:b "_s);

    window.find(it)->setProperty("editable", false);
    window.tap(u"input"_s);
    window.type(u"c"_s);
    EXPECT_EQ(text(), u"b"_s);
}

TEST_F(Inputs, TextAreaTakesLinesFollowsTheCursorAndLetsTabOut)
{
    load(u"ScrollTextArea"_s, {});
    window.tap(it);
    const QString letter = u"line\n"_s.repeated(40) + u"end"_s;
    window.paste(letter);
    // The line breaks must survive here, whereas the filter turns them into spaces in its own
    // test.
    EXPECT_EQ(text(), letter);
    // The focus is on an editor inside the control. Its cursor rectangle is mapped to the scene to
    // show that the area has scrolled to the end of the pasted text.
    const QQuickItem *editor = window.window().activeFocusItem();
    EXPECT_TRUE(window.rectOf(it).contains(editor->mapRectToScene(editor->property("cursorRectangle").toRectF())));

    window.press(Qt::Key_Tab);
    EXPECT_TRUE(window.find(u"next"_s)->hasActiveFocus());
}

} // namespace
