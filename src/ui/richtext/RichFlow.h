#pragma once

#include "ui/richtext/RichParagraph.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <deque>

/// The paragraphs that a RichTextView shows, first to last. Changing a flow costs no layout: a view catches up
/// once per frame.
class RichFlow : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Flows are filled from C++")

public:
    using QObject::QObject;

    const std::deque<RichParagraphPtr> &paragraphs() const { return m_paragraphs; }
    QStringList plainLines() const;

    /// The first paragraph with this id, or null. The empty id finds nothing.
    RichParagraphPtr find(const QString &id) const;

    RichParagraphPtr append(RichParagraph paragraph);
    void assign(std::vector<RichParagraph> paragraphs);

    /// These two do nothing when the flow does not hold the paragraph.
    void replace(const RichParagraphPtr &old, RichParagraph paragraph);
    void remove(const RichParagraphPtr &paragraph);

Q_SIGNALS:
    void changed();

private:
    std::deque<RichParagraphPtr> m_paragraphs;
};
