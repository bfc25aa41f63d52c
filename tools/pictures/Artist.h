#pragma once

#include "Recipe.h"

#include <QDir>
#include <QFont>
#include <QImage>

class QPainter;

/// Draws recipes at any density from the emoji font, the caption font and a folder of SVG drawings.
class Artist
{
public:
    Artist(const QString &emojiFontFile, const QString &captionFontFile, const QDir &drawings);

    /// Throws a Failure when a layer's emoji, drawing or parameter does not exist.
    QImage draw(const Recipe &recipe, int density);

private:
    void drawEmoji(QPainter &painter, const Layer &layer, const QRectF &box, int density);
    void drawDrawing(QPainter &painter, const Layer &layer, const QRectF &box) const;
    void drawCaption(QPainter &painter, const Layer &layer, const QRectF &box) const;

    QFont m_emojiFont;
    QFont m_captionFont;
    QDir m_drawings;
    QHash<QString, QImage> m_emoji;
};
