/*
 * Builds a paragraph under a length limit. Text, whether alone or in a link, passes through
 * fitted(), which counts it and cuts the span that no longer fits; pictures count themselves. Once
 * m_isCut or m_hasAction is set, further content is dropped, and an action is the one thing a cut
 * paragraph still takes.
 */
#include "ui/richtext/RichParagraph.h"

#include "rtmp/Bounds.h"

RichParagraph::RichParagraph(qsizetype limit)
    : m_limit(limit)
{
}

RichParagraph::RichParagraph(std::vector<RichElement> parts, QString id)
    : id(std::move(id))
{
    for (RichElement &part : parts)
        add(std::move(part));
}

void RichParagraph::addSpan(QString text, QRgb color)
{
    if (std::optional<RichSpan> span = fitted({std::move(text), color}))
        m_elements.emplace_back(std::move(*span));
}

void RichParagraph::addPicture(QString name, int offset)
{
    addPicture({std::move(name), offset});
}

void RichParagraph::addPicture(RichPicture picture)
{
    if (m_isCut || m_hasAction)
        return;
    // A paragraph that is exactly full is not yet cut. The mark appears when something more
    // arrives, here in place of the picture.
    if (m_length >= m_limit)
        return cutHere();
    ++m_length;
    m_elements.emplace_back(std::move(picture));
}

void RichParagraph::addLink(RichLink link)
{
    if (m_isCut || m_hasAction)
        return;
    // The link is rebuilt span by span, so one that runs into the limit keeps its beginning and
    // its tap. If no span is kept, the link is dropped.
    RichLink kept{{}, std::move(link.onTap)};
    for (RichSpan &span : link.spans) {
        if (std::optional<RichSpan> part = fitted(std::move(span)))
            kept.spans.push_back(std::move(*part));
    }
    if (!kept.spans.empty())
        m_elements.emplace_back(std::move(kept));
}

void RichParagraph::add(RichElement element)
{
    if (auto *span = std::get_if<RichSpan>(&element)) {
        if (std::optional<RichSpan> kept = fitted(std::move(*span)))
            m_elements.emplace_back(std::move(*kept));
    } else if (auto *picture = std::get_if<RichPicture>(&element))
        addPicture(std::move(*picture));
    else
        addLink(std::get<RichLink>(std::move(element)));
}

void RichParagraph::addAction(RichLink link)
{
    if (m_hasAction)
        return;
    m_elements.emplace_back(std::move(link));
    m_hasAction = true;
}

RichParagraph RichParagraph::transformed(const std::function<RichElement(const RichElement &)> &change) const
{
    RichParagraph result(m_limit);
    result.id = id;
    // The action is not handed to `change`; it is copied as it is once the other elements are in
    // place.
    const auto end = m_hasAction ? std::prev(m_elements.end()) : m_elements.end();
    for (auto element = m_elements.begin(); element != end; ++element)
        result.add(change(*element));
    // What was cut stays cut, even where what is left now fits.
    result.m_isCut = result.m_isCut || m_isCut;
    if (m_hasAction)
        result.addAction(std::get<RichLink>(m_elements.back()));
    return result;
}

// Changes the running length, so spans must come in reading order. With a limit of 10 and 7 taken,
// 3 more units fit whole, while 5 are cut to the room of 3 plus one for the mark.
std::optional<RichSpan> RichParagraph::fitted(RichSpan span)
{
    if (m_isCut || m_hasAction)
        return std::nullopt;
    const qsizetype room = m_limit - m_length;
    if (span.text.size() > room) {
        // What fits, and the mark after it in full size.
        span.text = rtmp::cut(span.text, room + 1);
        span.isSuperscript = false;
        m_isCut = true;
    }
    m_length += span.text.size();
    // Kept for cutHere(), which has no span of its own to take a colour from.
    m_lastColor = span.color;
    return span;
}

void RichParagraph::cutHere()
{
    m_elements.emplace_back(RichSpan{QString(rtmp::cutMark), m_lastColor});
    m_isCut = true;
}

QString RichParagraph::plainText() const
{
    QString text;
    for (const RichElement &element : m_elements) {
        if (const auto *span = std::get_if<RichSpan>(&element)) {
            text += span->text;
        } else if (const auto *link = std::get_if<RichLink>(&element)) {
            for (const RichSpan &part : link->spans)
                text += part.text;
        }
    }
    return text;
}
