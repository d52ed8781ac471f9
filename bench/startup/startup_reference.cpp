// A reference of the start-up benchmark: a minimal QML window (or, built with REFERENCE_QML, a
// minimal login form) on the same Qt; the benchmark ends it at its first frame as it ends the
// manager.
#include <QGuiApplication>
#include <QQuickView>

#ifndef REFERENCE_QML
#define REFERENCE_QML "qrc:/qml/Reference.qml"
#endif

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl(QStringLiteral(REFERENCE_QML)));
    // The manager's window on a first start: the same area to fill at the first frame.
    view.resize(1200, 800);
    view.show();
    return app.exec();
}
