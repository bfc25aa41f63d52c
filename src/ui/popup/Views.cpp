/*
 * Finds a QML file by class name, instantiates it with its properties already set and hands the
 * result to the host, which then owns it.
 */
#include "ui/popup/Views.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlInfo>
#include <QQuickItem>

using namespace Qt::StringLiterals;

namespace {

QUrl viewUrl(const QMetaObject *type)
{
    // For a `PopUpSystem` this tries PopUpSystemView.qml in both modules, then QXPopupView.qml,
    // then QObjectView.qml. An empty URL makes the creation fail and ends in the warning.
    for (; type; type = type->superClass()) {
        for (const QString &module : {u"Vorlano"_s, u"Vorlano/Ui"_s}) {
            const QString path = u":/qt/qml/%1/%2View.qml"_s.arg(module, QLatin1StringView(type->className()));
            if (QFile::exists(path))
                return QUrl(u"qrc"_s + path);
        }
    }
    return {};
}

} // namespace

QQuickItem *Views::create(QObject &shown, QQuickItem &host, QVariantMap properties)
{
    QQmlEngine::setObjectOwnership(&shown, QQmlEngine::CppOwnership);
    // The visual parent is passed as an initial property, so bindings can use it from the start.
    properties.insert(u"parent"_s, QVariant::fromValue(&host));

    QQmlComponent component(qmlEngine(&host), viewUrl(shown.metaObject()));
    std::unique_ptr<QObject> object(component.createWithInitialProperties(properties));
    if (!qobject_cast<QQuickItem *>(object.get())) {
        qmlWarning(&host) << "No view for " << shown.metaObject()->className() << ": " << component.errorString();
        return nullptr;
    }
    // This is the ownership parent, separate from the visual one: the view is deleted with the
    // host.
    object->setParent(&host);
    return static_cast<QQuickItem *>(object.release());
}
