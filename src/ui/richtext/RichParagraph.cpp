#include "ui/richtext/RichParagraph.h"

void RichParagraph::addSpan(QString text, QRgb color)
{
    elements.emplace_back(RichSpan{std::move(text), color});
}

void RichParagraph::addPicture(QString name, int offset)
{
    elements.emplace_back(RichPicture{std::move(name), offset});
}

void RichParagraph::addLink(RichLink link)
{
    elements.emplace_back(std::move(link));
}

QString RichParagraph::plainText() const
{
    QString text;
    for (const RichElement &element : elements) {
        if (const auto *span = std::get_if<RichSpan>(&element)) {
            text += span->text;
        } else if (const auto *link = std::get_if<RichLink>(&element)) {
            for (const RichSpan &part : link->spans)
                text += part.text;
        }
    }
    return text;
}
