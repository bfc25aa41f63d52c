#pragma once

#include <QHash>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>

/// One thing drawn into a picture.
struct Layer {
    enum class Kind { Emoji, Drawing, Caption };

    Kind kind = Kind::Emoji;
    QString source;             ///< The emoji, the SVG file's name or the caption's text.
    QRectF box{0, 0, 100, 100}; ///< In percent of the picture.
    double inset = 0;           ///< In pixels, off every side of the box.
    double turn = 0;            ///< In degrees, clockwise.
    QHash<QString, QString> parameters;
};

/// Which cell of a larger drawing, laid out as a grid of picture-sized cells, is the picture.
struct Cut {
    QSize grid{1, 1};
    QPoint cell;
};

/// How to draw one picture: its layers, back to front.
struct Recipe {
    QString name;
    QSize size;
    Cut cut;
    QList<Layer> layers;
};
