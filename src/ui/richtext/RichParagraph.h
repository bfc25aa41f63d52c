#pragma once

#include <QRgb>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

/// A run of text in one colour, 0xRRGGBB. The text is never read as markup.
struct RichSpan {
    QString text;
    QRgb color = 0x000000;
    /// Raised, and in small print.
    bool isSuperscript = false;
    /// Whatever the span's maker needs to find it again; the view ignores it.
    QVariant tag = {};

    bool operator==(const RichSpan &) const = default;
};

/// An embedded picture inside a line.
struct RichPicture {
    QString name;
    /// How many pixels the picture reaches below the baseline; 0 centres it on the text.
    int offset = 0;
    /// The picture labels the word after it, so no line ends between the two.
    bool isLabel = false;

    bool operator==(const RichPicture &) const = default;
};

/// Spans that are underlined under the pointer and may answer a tap.
struct RichLink {
    std::vector<RichSpan> spans;
    std::function<void()> onTap = {};

    /// Links are equal when they look alike.
    bool operator==(const RichLink &other) const { return spans == other.spans; }
};

using RichElement = std::variant<RichSpan, RichPicture, RichLink>;

/// One line of the chat, of a letter or of a log, as a plain value. Its makers put it together from a server's parts,
/// such as a text that names many users or channels, so it keeps no more than its limit: whatever is added past it is
/// left out, and a cut mark ends the paragraph. Its elements change only through the functions below, so the limit
/// holds whoever adds to it.
class RichParagraph
{
public:
    /// In UTF-16 units, a picture counting as one: twice what a chat line's text may take, which leaves room for its
    /// nicks and words, and about as much as a log line.
    static constexpr qsizetype defaultLimit = 4000;

    RichParagraph() = default;
    explicit RichParagraph(qsizetype limit);
    RichParagraph(std::vector<RichElement> parts, QString id = {});

    /// Empty for a paragraph that nobody looks up.
    QString id = {};

    const std::vector<RichElement> &elements() const { return m_elements; }
    qsizetype limit() const { return m_limit; }

    void addSpan(QString text, QRgb color);
    void addPicture(QString name, int offset = 0);
    void addPicture(RichPicture picture);
    void addLink(RichLink link);
    void add(RichElement element);
    /// Ends the paragraph in a link of the client's own that acts on the whole line, such as deleting it. It is kept
    /// however full the line is, since the limit bounds what the line shows and not what may be done with it.
    void addAction(RichLink link);

    /// Whether something was left out, so that nothing more is taken.
    bool isCut() const { return m_isCut; }

    /// The same paragraph, within the same limit, with each element that the line shows as `change` makes it anew.
    RichParagraph transformed(const std::function<RichElement(const RichElement &)> &change) const;

    /// The text of all spans and links, without the pictures.
    QString plainText() const;

    bool operator==(const RichParagraph &) const = default;

private:
    /// The span with as much of the text as fits, cut and marked where it does not.
    std::optional<RichSpan> fitted(RichSpan span);
    /// Ends the paragraph in a mark of the colour of the text before it.
    void cutHere();

    std::vector<RichElement> m_elements;
    qsizetype m_limit = defaultLimit;
    qsizetype m_length = 0;
    QRgb m_lastColor = 0x000000;
    bool m_isCut = false;
    /// Whether the last element is an action, which nothing follows.
    bool m_hasAction = false;
};

/// A paragraph that has been put into a flow. It no longer changes, and its address identifies it.
using RichParagraphPtr = std::shared_ptr<const RichParagraph>;
