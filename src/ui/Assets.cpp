/*
 * Turns picture names into resource paths and loads the pictures from there. `url`, `size` and
 * `image` first pass through `expectPicture`, which tests for the plain form only, so that form
 * has to exist beside any denser one.
 */
#include "ui/Assets.h"

#include <QFile>
#include <QImageReader>
#include <QtMath>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int highestDensity = 3;

QString pathOf(const QString &name, int density = 1)
{
    // Density 1 has no suffix, while density 2 gives "@2x.png".
    return u":/pictures/"_s + name + (density == 1 ? u".png"_s : u"@%1x.png"_s.arg(density));
}

bool expectPicture(const QString &name)
{
    if (Assets::contains(name))
        return true;
    if (!name.isEmpty())
        qWarning("There is no picture named \"%ls\"", qUtf16Printable(name));
    return false;
}

} // namespace

bool Assets::contains(const QString &name)
{
    return QFile::exists(pathOf(name));
}

QUrl Assets::url(const QString &name)
{
    return expectPicture(name) ? QUrl(u"qrc"_s + pathOf(name)) : QUrl();
}

QSize Assets::size(const QString &name)
{
    return expectPicture(name) ? QImageReader(pathOf(name)).size() : QSize(0, 0);
}

QImage Assets::image(const QString &name, qreal devicePixelRatio)
{
    if (!expectPicture(name))
        return {};
    // Rounds up, so a ratio of 1.25 takes form 2, and a ratio of 4 stops at form 3.
    const int density = std::clamp(qCeil(devicePixelRatio), 1, highestDensity);
    QImage image(pathOf(name, density));
    image.setDevicePixelRatio(density);
    return image;
}

#include "moc_Assets.cpp"
