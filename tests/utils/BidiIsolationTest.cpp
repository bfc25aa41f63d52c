#include "utils/BidiIsolation.h"

#include "support/Testing.h"

TEST(BidiIsolation, IsolatesTheTextAndBalancesItsOwnMarks)
{
    // Written with < and > for the isolates' openings (first strong, left-to-right and right-to-left) and their
    // end, and with [ and ] for the other marks' openings and their end.
    const auto marks = [](QString text) {
        const std::pair<char16_t, char16_t> codes[]{{u'{', 0x2068}, {u'<', 0x2066}, {u'(', 0x2067}, {u'>', 0x2069},
                                                    {u'[', 0x202E}, {u'!', 0x202B}, {u']', 0x202C}};
        for (const auto &[letter, code] : codes)
            text.replace(QChar(letter), QChar(code));
        return text;
    };
    const std::pair<QString, QString> cases[]{
        {"", "{>"},       {"Борис", "{Борис>"},    {"[evil", "{[evil]>"}, {"a>b]c", "{abc>"}, {"(x!y>z", "{(x!y]>z>"},
        {"<[", "{<[]>>"}, {"[a]]>b[", "{[a]b[]>"},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(BidiIsolation::isolated(marks(text)), marks(expected)) << text.toStdString();
}
