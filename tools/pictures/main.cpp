/*
 * Makes the pictures of a manifest as PNG files, plus a Qt resource file that lists them. main()
 * checks the arguments and hands them to makePictures(), which parses the whole manifest before it
 * draws the first picture. One Artist serves all recipes. Any Failure on the way ends the run with
 * a message that starts with the manifest's path and a failing exit code.
 */
#include "Artist.h"
#include "Failure.h"
#include "Files.h"
#include "Manifest.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <cstdlib>
#include <iostream>

using namespace Qt::StringLiterals;

namespace {

constexpr int highestDensity = 3;

/// Saves the picture at every density and returns the names of its files.
QStringList savePicture(Artist &artist, const Recipe &recipe, const QDir &output)
try {
    QStringList files;
    for (int density = 1; density <= highestDensity; ++density) {
        const QString file = recipe.name + (density == 1 ? u".png"_s : u"@%1x.png"_s.arg(density));
        if (!artist.draw(recipe, density).save(output.filePath(file)))
            throw Failure(u"cannot write %1"_s.arg(output.filePath(file)));
        files += file;
    }
    return files;
} catch (const Failure &failure) {
    // Adds the picture's name, which the reasons thrown while drawing need not contain.
    throw Failure(u"%1: %2"_s.arg(recipe.name, QString::fromUtf8(failure.what())));
}

void makePictures(const QString &manifest, const QString &emojiFont, const QString &captionFont, const QDir &output)
{
    if (!output.mkpath(u"."_s))
        throw Failure(u"cannot create %1"_s.arg(output.path()));

    // The drawings are looked up in the folder "svg" beside the manifest, not in the working
    // folder.
    Artist artist(emojiFont, captionFont, QFileInfo(manifest).dir().filePath(u"svg"_s));
    QString entries;
    for (const Recipe &recipe : Manifest::parse(Files::read(manifest))) {
        for (const QString &file : savePicture(artist, recipe, output))
            entries += u"<file>%1</file>\n"_s.arg(file);
    }
    // Written last, so that a run that fails over a picture does not list files it never made.
    Files::write(output.filePath(u"pictures.qrc"_s),
                 u"<RCC><qresource prefix=\"/pictures\">\n%1</qresource></RCC>\n"_s.arg(entries));
}

} // namespace

int main(int argc, char *argv[])
{
    // Must come before the application object, which picks its platform when constructed;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    // The program's own name counts as the first of the five.
    if (arguments.size() != 5) {
        std::cerr << "Usage: picture-maker MANIFEST EMOJI_FONT CAPTION_FONT OUTPUT_FOLDER\n";
        return EXIT_FAILURE;
    }

    try {
        makePictures(arguments[1], arguments[2], arguments[3], arguments[4]);
    } catch (const Failure &failure) {
        std::cerr << qPrintable(arguments[1]) << ": " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
