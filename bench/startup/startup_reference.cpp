// A reference of the start-up benchmark: a minimal QML window (or, built with REFERENCE_QML, a
// minimal login form) on the same Qt, ended at its first frame as the manager is
// (KSM_EXIT_AT_FIRST_FRAME).
#include <QGuiApplication>
#include <QQuickView>

#include <cstdlib>

#ifndef REFERENCE_QML
#define REFERENCE_QML "qrc:/qml/Reference.qml"
#endif

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QQuickView view;
    if (qEnvironmentVariableIsSet("KSM_EXIT_AT_FIRST_FRAME"))
        QObject::connect(&view, &QQuickWindow::frameSwapped, [] { std::_Exit(0); });
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl(QStringLiteral(REFERENCE_QML)));
    view.resize(1280, 800);
    view.show();
    return app.exec();
}
