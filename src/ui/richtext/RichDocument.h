#pragma once

#include "ui/richtext/RichBlock.h"

#include <QTextDocument>

#include <unordered_map>

/// The one text document behind a view. It holds only the paragraphs that are in sight: each is written when it is
/// first asked for, and leaves again without disturbing the others.
class RichDocument
{
public:
    RichDocument();

    /// Drops all blocks, since both decide how a paragraph is written.
    void setStyle(const QFont &font, const QColor &ground);

    RichBlock &block(const RichParagraphPtr &paragraph);

    /// Drops the blocks that nobody has asked for since the previous sweep.
    void sweep();

private:
    struct Entry {
        RichBlock block;
        bool isWanted = true;
    };

    QTextDocument m_document;
    QColor m_ground;
    std::unordered_map<const RichParagraph *, Entry> m_entries;
};
