#pragma once

#include <QAbstractTextDocumentLayout>
#include <QHash>
#include <QImage>

/// The layout of a document whose blocks break and place their own lines. It only sizes and draws inline
/// pictures; Qt's standard layout would lay out the rest of the document again after every edit.
class InlinePictureLayout final : public QAbstractTextDocumentLayout
{
public:
    using QAbstractTextDocumentLayout::QAbstractTextDocumentLayout;

    void draw(QPainter *, const PaintContext &) override {}
    int hitTest(const QPointF &, Qt::HitTestAccuracy) const override { return -1; }
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override { return {}; }
    QRectF frameBoundingRect(QTextFrame *) const override { return {}; }
    QRectF blockBoundingRect(const QTextBlock &) const override { return {}; }

protected:
    void documentChanged(int, int, int) override {}
    void resizeInlineObject(QTextInlineObject object, int position, const QTextFormat &format) override;
    void drawInlineObject(QPainter *painter, const QRectF &box, QTextInlineObject object, int position,
                          const QTextFormat &format) override;

private:
    const QImage &picture(const QTextFormat &format, qreal devicePixelRatio);

    /// Decoded once, by name and ratio. The set of built-in pictures bounds it.
    QHash<std::pair<QString, qreal>, QImage> m_pictures;
};
