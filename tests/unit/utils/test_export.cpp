// The table export: the bytes written for a table with hidden columns, quotes, separators and
// line breaks, and the same file read back by a strict CSV reader (Python's csv module).
#include "qt_print.h"
#include "test_paths.h"
#include "utils.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <ostream>

namespace {

QString here()
{
    return ksmtest::sourceDir() + QStringLiteral("/tests/unit/utils/");
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The fixture's titles and rows with the hidden columns left out, as the export dialog hands them over.
QVariantList visibleTable()
{
    const QJsonObject table =
        QJsonDocument::fromJson(readAll(here() + QStringLiteral("fixtures/table.json"))).object();
    const QJsonArray columns = table.value(QStringLiteral("columns")).toArray();
    auto visible = [&columns](const QJsonArray& values) {
        QStringList kept;
        for (int i = 0; i < columns.size(); ++i) {
            if (columns.at(i).toObject().value(QStringLiteral("visible")).toBool())
                kept << values.at(i).toString();
        }
        return kept;
    };
    QJsonArray titles;
    for (const QJsonValue& column : columns)
        titles.append(column.toObject().value(QStringLiteral("title")));
    QVariantList data{visible(titles)};
    for (const QJsonValue& row : table.value(QStringLiteral("rows")).toArray())
        data << visible(row.toArray());
    return data;
}

QString outputPath(const QString& name)
{
    const QString dir = ksmtest::tempDir() + QStringLiteral("/export");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name;
}

QVariantList readBackWithPython(const QString& path, const QString& separator)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        return {QStringLiteral("python3 not found")};
    QProcess reader;
    reader.start(python, {here() + QStringLiteral("read_csv.py"), path, separator});
    if (!reader.waitForFinished(30000) || reader.exitCode() != 0)
        return {QString::fromUtf8(reader.readAllStandardError())};
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).array().toVariantList();
}

} // namespace

TEST(UtilsExport, FixtureBytesAndStrictCsvReadBack)
{
    const QVariantList data = visibleTable();
    ASSERT_EQ(data.size(), 5);
    ASSERT_EQ(data.first().toStringList().size(), 3);
    for (const auto& [name, separator] : {std::pair{"comma", ","}, std::pair{"semicolon", ";"}}) {
        SCOPED_TRACE(name);
        const QString path = outputPath(QStringLiteral("table_%1.csv").arg(QLatin1String(name)));
        ASSERT_TRUE(Utils::getInstance()->exportTable(data, QStringLiteral("file://") + path,
                                                      QString::fromLatin1(separator)));
        const QByteArray expected =
            readAll(here() + QStringLiteral("fixtures/table_%1.csv").arg(QLatin1String(name)));
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(readAll(path), expected);

        const QVariantList rows = readBackWithPython(path, QString::fromLatin1(separator));
        ASSERT_EQ(rows.size(), data.size()) << rows.value(0).toString().toStdString();
        for (int i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows.at(i).toStringList(), data.at(i).toStringList()) << "row " << i;
    }
}

TEST(UtilsExport, ReplacesEarlierContent)
{
    const QString path = outputPath(QStringLiteral("replaced.csv"));
    Utils* u = Utils::getInstance();
    ASSERT_TRUE(u->exportTable({QStringList{"a", "b", "c"}, QStringList{"1", "2", "3"}},
                               u->filePrefix() + path, QStringLiteral(",")));
    ASSERT_TRUE(u->exportTable({QStringList{"x"}}, u->filePrefix() + path, QStringLiteral(",")));
    EXPECT_EQ(readAll(path), QByteArray("\"x\"\n"));
    ASSERT_TRUE(u->exportTable({}, u->filePrefix() + path, QStringLiteral(",")));
    EXPECT_EQ(readAll(path), QByteArray());
}

// Only a "file://" prefix is removed; a plain path is used as it is.
TEST(UtilsExport, FileUrlPrefixIsChecked)
{
    Utils* u = Utils::getInstance();
    const QString path = outputPath(QStringLiteral("plain.csv"));
    ASSERT_TRUE(u->exportTable({QStringList{"v"}}, path, QStringLiteral(";")));
    EXPECT_EQ(readAll(path), QByteArray("\"v\"\n"));
}

// A folder that does not exist yet (a fresh home's documents folder) is made; a file that cannot
// be written leaves the system's reason, which a later success clears.
TEST(UtilsExport, MakesTheFolderOrSaysWhy)
{
    Utils* u = Utils::getInstance();
    const QString nested = outputPath(QStringLiteral("missing/deeper/x.csv"));
    ASSERT_TRUE(u->exportTable({QStringList{"v"}}, u->filePrefix() + nested, QStringLiteral(",")));
    EXPECT_EQ(readAll(nested), QByteArray("\"v\"\n"));
    EXPECT_EQ(u->exportError(), QString());

    // Under a plain file no folder can be made, whoever runs the test.
    const QString plain = outputPath(QStringLiteral("a-file"));
    ASSERT_TRUE(u->exportTable({QStringList{"v"}}, plain, QStringLiteral(",")));
    struct Case
    {
        const char* name;
        QString path;
    };
    for (const Case& c : {Case{"folder is a file", plain + QStringLiteral("/x.csv")},
                          Case{"file is a folder", outputPath(QString())}}) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(u->exportTable({QStringList{"v"}}, u->filePrefix() + c.path, QStringLiteral(",")));
        EXPECT_FALSE(u->exportError().isEmpty());
    }
    ASSERT_TRUE(u->exportTable({QStringList{"v"}}, nested, QStringLiteral(",")));
    EXPECT_EQ(u->exportError(), QString());
}
