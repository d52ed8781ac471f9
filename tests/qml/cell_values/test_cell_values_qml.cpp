// Qt Quick Test driver for the cell texts of the tables: the JavaScript libraries only, with the
// built translations switched by the tests.
#include "qml_test_setup.h"
#include "test_translations.h"

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ksmtest::Translations translations;
    return ksmtest::runQuickTests(
        argc, argv, "cell_values", QUICK_TEST_SOURCE_DIR, [&translations](QQmlEngine* engine) {
            engine->rootContext()->setContextProperty(QStringLiteral("Translations"), &translations);
        });
}
