/*
 * Sets up fonts, controls' style, module path and retranslation for an engine. It has to run
 * before the engine loads a view that imports Qt Quick Controls, because the style can't be
 * changed after that.
 */
#include "ui/EngineSetup.h"

#include "platform/Bundles.h"
#include "platform/Platform.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickStyle>

using namespace Qt::StringLiterals;

namespace {

void installEmbeddedFont()
{
    const QString family = u"Roboto"_s;
    if (QGuiApplication::font().family() == family)
        return;
    // Registered before the default font is set, so that the family can be found.
    for (QDirIterator files(u":/fonts"_s, QDir::Files); files.hasNext();)
        QFontDatabase::addApplicationFont(files.next());
    QGuiApplication::setFont(QFont(family));
}

} // namespace

void setUpEngine(QQmlEngine &engine)
{
    installEmbeddedFont();
    if (const QString style = u"Basic"_s; QQuickStyle::name() != style)
        QQuickStyle::setStyle(style);
    engine.addImportPath(u"qrc:/qt/qml"_s);
    QObject::connect(&Platform::current().bundles(), &Bundles::changed, &engine, &QQmlEngine::retranslate);
}
