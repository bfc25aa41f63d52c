/*
 * Keeps one text block per paragraph, keyed by the paragraph's address, in a shared document.
 * Asking for a block marks it as wanted; a sweep clears the marks and removes the blocks that had
 * none, so a caller asks for all it needs before it sweeps.
 */
#include "ui/richtext/RichDocument.h"

#include "ui/richtext/InlinePictureLayout.h"

#include <QTextCursor>

RichDocument::RichDocument()
{
    m_document.setUndoRedoEnabled(false);
    m_document.setDocumentLayout(new InlinePictureLayout(&m_document));
}

// References that block() returned are invalid after this.
void RichDocument::setStyle(const QFont &font, const QColor &ground)
{
    m_entries.clear();
    m_document.clear();
    m_document.setDefaultFont(font);
    m_ground = ground;
}

RichBlock &RichDocument::block(const RichParagraphPtr &paragraph)
{
    auto found = m_entries.find(paragraph.get());
    if (found == m_entries.end()) {
        // The document always ends in an empty block, so writing and removing never touch a neighbour.
        QTextCursor cursor(m_document.lastBlock());
        cursor.beginEditBlock();
        // The map's nodes do not move, so the reference returned below survives later insertions,
        // until its entry is swept or the style changes.
        found = m_entries.emplace(paragraph.get(), Entry{RichBlock(paragraph, cursor, m_ground)}).first;
        cursor.insertBlock({}, {});
        cursor.endEditBlock();
    }
    found->second.isWanted = true;
    return found->second.block;
}

void RichDocument::sweep()
{
    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
        if (std::exchange(entry->second.isWanted, false)) {
            ++entry;
            continue;
        }
        const QTextBlock &block = entry->second.block.textBlock();
        QTextCursor cursor(block);
        // A block's length counts its separator, so the whole block goes and no empty one is left
        // behind.
        cursor.setPosition(block.position() + block.length(), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        entry = m_entries.erase(entry);
    }
}
