// Every named preset of the icon buttons and the labelled buttons, made as a page makes it (by
// `state`), against data/presets.tsv: a slip in the presets or in the transcription shows here.
#include "qml_error_guard.h"
#include "qml_test_setup.h"
#include "qml_warnings.h"
#include "qt_print.h"
#include "test_paths.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QScopedPointer>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// QML runtime errors of the controls made by the running case.
QStringList gQmlErrors;
QtMessageHandler gPreviousHandler = nullptr;

void collectQmlErrors(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (ksmtest::failsTheTest(type, context, message))
        gQmlErrors << message;
    gPreviousHandler(type, context, message);
}

struct Row
{
    QString kind, state, a, b, c;
};

QVector<Row> readPresets()
{
    QVector<Row> rows;
    QFile file(ksmtest::env("KSM_PRESETS_DATA") + QStringLiteral("/presets.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QStringList f = line.split(QLatin1Char('\t'));
        while (f.size() < 5)
            f << QString();
        rows.append({f[0], f[1], f[2], f[3], f[4]});
    }
    return rows;
}

class ButtonPresets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gQmlErrors.clear();
        gPreviousHandler = qInstallMessageHandler(collectQmlErrors);
        engine.addImportPath(QStringLiteral("qrc:/common_gui/qml"));
        ksmtest::installFakeGuiConfig(
            &engine,
            QUrl::fromLocalFile(ksmtest::sourceDir() + "/tests/support/qml/FakeGuiConfig.qml").toString());
        // The manager's own icon table: a preset naming an icon that is not there shows as an image
        // that cannot be opened, and one naming the wrong icon as another source.
        QQmlComponent sources(&engine,
                              QUrl(QStringLiteral("qrc:/common_gui/qml/ImageSources/ImageSources.qml")));
        imageSources.reset(sources.create());
        ASSERT_TRUE(imageSources) << sources.errorString().toStdString();
        engine.rootContext()->setContextProperty(QStringLiteral("imageSource"), imageSources.data());
    }

    void TearDown() override
    {
        qInstallMessageHandler(gPreviousHandler);
        EXPECT_TRUE(gQmlErrors.isEmpty()) << gQmlErrors.join(QLatin1Char('\n')).toStdString();
    }

    QObject* make(const QString& type, const QString& state)
    {
        QQmlComponent component(&engine);
        component.setData(
            QStringLiteral("import customItems 1.0\n%1 { state: \"%2\" }\n").arg(type, state).toUtf8(),
            QUrl(QStringLiteral("qrc:/presets-test.qml")));
        QObject* object = component.create();
        if (!object)
            ADD_FAILURE() << state.toStdString() << ": " << component.errorString().toStdString();
        else
            object->setParent(&engine);
        return object;
    }

    QStringList presetNames(const QString& table)
    {
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQml 2.15\nimport \"ButtonPresets.js\" as P\n"
                                         "QtObject { property var names: Object.keys(P.%1) }\n")
                              .arg(table)
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/common_gui/qml/customItems/presets-test.qml")));
        QScopedPointer<QObject> object(component.create());
        if (!object) {
            ADD_FAILURE() << component.errorString().toStdString();
            return {};
        }
        return object->property("names").toStringList();
    }

    // The icon a name stands for in the manager's table; empty for a name it does not have.
    QString source(const QString& name) const { return imageSources->property(qPrintable(name)).toString(); }

    const QVector<Row> rows = readPresets();
    // Before the engine, so the controls never outlive the image names they bind to.
    QScopedPointer<QObject> imageSources;
    QQmlEngine engine;
};

TEST_F(ButtonPresets, IconButtonsMatchTheTable)
{
    QStringList states;
    for (const Row& r : rows) {
        if (r.kind != QLatin1String("iconed"))
            continue;
        SCOPED_TRACE(r.state.toStdString());
        states << r.state;
        QObject* button = make(QStringLiteral("CustomIconedButton"), r.state);
        if (!button)
            continue;
        EXPECT_EQ(button->property("state").toString(), r.state);
        EXPECT_FALSE(source(r.a).isEmpty()) << r.a.toStdString() << " is not an icon of the manager";
        EXPECT_EQ(button->property("icon").toString(), source(r.a));
        const QObject* image = button->property("iconImage").value<QObject*>();
        ASSERT_TRUE(image);
        EXPECT_EQ(image->property("rotation").toInt(), r.b.toInt());
        EXPECT_EQ(button->property("tooltipText").toString(), r.c);
    }
    EXPECT_EQ(states.size(), 27);
    QStringList built = presetNames(QStringLiteral("iconed"));
    built.sort();
    states.sort();
    EXPECT_EQ(built, states) << "presets that the table does not name, or the other way round";
}

TEST_F(ButtonPresets, LabelledButtonsMatchTheTable)
{
    QStringList states;
    for (const Row& r : rows) {
        if (r.kind != QLatin1String("labelled"))
            continue;
        SCOPED_TRACE(r.state.toStdString());
        states << r.state;
        // The drop-down button takes the same presets for its inner labelled button.
        for (const char* type : {"CustomIconedButtonWithLabel", "CustomIconedGroupButtonWithLabel"}) {
            SCOPED_TRACE(type);
            QObject* button = make(QLatin1String(type), r.state);
            if (!button)
                continue;
            if (QObject* inner = button->property("button").value<QObject*>())
                button = inner;
            EXPECT_EQ(button->property("label").toString(), r.a);
            EXPECT_EQ(button->property("buttonLabelText").toString(), r.a);
            EXPECT_FALSE(source(r.b).isEmpty()) << r.b.toStdString() << " is not an icon of the manager";
            EXPECT_EQ(button->property("icon").toString(), source(r.b));
            QVariant label;
            QMetaObject::invokeMethod(button, "getLabel", Q_RETURN_ARG(QVariant, label));
            EXPECT_EQ(label.toString(), r.a);
        }
    }
    EXPECT_EQ(states.size(), 78);
    QStringList built = presetNames(QStringLiteral("labelled"));
    built.sort();
    states.sort();
    EXPECT_EQ(built, states) << "presets that the table does not name, or the other way round";
}

TEST_F(ButtonPresets, UnknownStateHasNoIconOrLabel)
{
    QObject* iconed = make(QStringLiteral("CustomIconedButton"), QStringLiteral("NoSuchPreset"));
    QObject* labelled = make(QStringLiteral("CustomIconedButtonWithLabel"), QStringLiteral("NoSuchPreset"));
    ASSERT_TRUE(iconed && labelled);
    EXPECT_TRUE(iconed->property("icon").toString().isEmpty());
    EXPECT_TRUE(labelled->property("label").toString().isEmpty());
}

} // namespace
