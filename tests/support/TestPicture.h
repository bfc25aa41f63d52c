#pragma once

#include <QBuffer>
#include <QImage>

/// The file of a picture in one colour.
inline QByteArray pictureFile(QColor colour, QSize size = {32, 18}, const char *format = "jpeg")
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    QBuffer file;
    picture.save(&file, format);
    return file.data();
}
