/*
 * Holds the paragraphs as shared constant values and emits changed() after each modification is
 * complete. A paragraph is never edited in place: replacing it puts a new object at the same
 * position, so its address tells a view what is new.
 */
#include "ui/richtext/RichFlow.h"

#include <algorithm>

QStringList RichFlow::plainLines() const
{
    QStringList lines;
    for (const RichParagraphPtr &paragraph : m_paragraphs)
        lines.append(paragraph->plainText());
    return lines;
}

RichParagraphPtr RichFlow::find(const QString &id) const
{
    if (id.isEmpty())
        return nullptr;
    const auto found = std::ranges::find(m_paragraphs, id, &RichParagraph::id);
    return found == m_paragraphs.end() ? nullptr : *found;
}

RichParagraphPtr RichFlow::append(RichParagraph paragraph)
{
    RichParagraphPtr added = std::make_shared<const RichParagraph>(std::move(paragraph));
    m_paragraphs.push_back(added);
    Q_EMIT changed();
    return added;
}

// Emits once however many paragraphs there are. Even those with the same content as before get new
// addresses, so a view treats them as new.
void RichFlow::assign(std::vector<RichParagraph> paragraphs)
{
    m_paragraphs.clear();
    for (RichParagraph &paragraph : paragraphs)
        m_paragraphs.push_back(std::make_shared<const RichParagraph>(std::move(paragraph)));
    Q_EMIT changed();
}

void RichFlow::replace(const RichParagraphPtr &old, RichParagraph paragraph)
{
    // This compares addresses, not content: an equal paragraph made elsewhere is not found.
    const auto found = std::ranges::find(m_paragraphs, old);
    if (found == m_paragraphs.end())
        return;
    *found = std::make_shared<const RichParagraph>(std::move(paragraph));
    Q_EMIT changed();
}

void RichFlow::remove(const RichParagraphPtr &paragraph)
{
    const auto found = std::ranges::find(m_paragraphs, paragraph);
    if (found == m_paragraphs.end())
        return;
    m_paragraphs.erase(found);
    Q_EMIT changed();
}

#include "moc_RichFlow.cpp"
