/// The least that a Qt Quick program can be: the yardstick for the client's start.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char *argv[])
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(import QtQuick; Window { width: 480; height: 854; visible: true; Text { text: "Hello" } })");
    return QGuiApplication::exec();
}
