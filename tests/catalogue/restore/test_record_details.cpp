// Record details: the two catalogue functions over the PostgreSQL module's extension rows, the
// extra-info column descriptions and the query the extra-info page builds from them, a record's
// module properties, and the removal of audit-log rows.
#include "backupdetails.h"
#include "exceptions.h"
#include "loaders.h"
#include "qt_print.h"
#include "restore_fixture.h"

using namespace KSGUI;
using namespace restoretest;

namespace {

class RecordDetails : public RestoreTest
{
protected:
    void SetUp() override
    {
        RestoreTest::SetUp();
        if (HasFatalFailure())
            return;
        for (int id = 1; id <= 4; ++id)
            addRecord(id, 2, 0);
        addRecord(5, 1, 0);
        ASSERT_TRUE(exec(QStringLiteral(
            "INSERT INTO postgresql_repository_extentions (record, param, value) VALUES "
            "(1, 'wal_info', 'TLI 1 WAL 0 1A START_LSN 0/2000028 STOP_LSN'), (1, 'engine', 'pg_basebackup'), "
            "(1, 'incremental_subtype', 'PAGE'), "
            "(2, 'engine', 'pg_probackup'), (2, 'incremental_subtype', 'PAGE'), (2, 'pg_pro_backup_mode', "
            "'DELTA'), "
            "(3, 'wal_info', 'TLI 2 WAL')")));
        ASSERT_TRUE(
            exec(QStringLiteral("INSERT INTO filesystem_repository_extentions (record, param, value) VALUES "
                                "(5, 'compressed', 't'), (5, 'encrypted', 'f'), (5, 'files', 'it''s 12')")));
        AuthData& auth = SessionState::instance().authRef();
        auth.super_user_name = auth.username;
        createRepositoryFunctions();
    }
};

TEST_F(RecordDetails, TheCatalogueFunctionsReadTheExtensionRows)
{
    struct Case
    {
        const char* expression;
        const char* expected;
    };
    const Case cases[] = {
        {"walInfoParse('TLI', 1)", "1"},
        {"walInfoParse('WAL', 1)", "01A"},
        {"walInfoParse('START_LSN', 1)", "0/2000028"},
        {"walInfoParse('STOP_LSN', 1)", "None"}, // only as the last element
        {"walInfoParse('WAL_MODE', 1)", "None"},
        {"walInfoParse('WAL', 3)", "None"},
        {"walInfoParse('TLI', 4)", "NULL"}, // no wal_info
        {"getIncrementalSubtype(1)", "PAGE"},
        {"getIncrementalSubtype(2)", "DELTA"}, // pg_probackup's mode wins
        {"getIncrementalSubtype(4)", "NULL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expression);
        EXPECT_EQ(rows(QStringLiteral("SELECT %1").arg(QString::fromUtf8(c.expression))),
                  QStringList{QString::fromUtf8(c.expected)});
    }
}

TEST_F(RecordDetails, TheFunctionsAreLeftAloneForOtherUsers)
{
    ASSERT_TRUE(exec(QStringLiteral("DROP FUNCTION walInfoParse(TEXT, NUMERIC)")));
    SessionState::instance().authRef().super_user_name = QStringLiteral("someone else");
    createRepositoryFunctions();
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM pg_proc WHERE proname = 'walinfoparse'")).toInt(),
              0);
}

TEST_F(RecordDetails, PostgreSqlDescriptionsBuildTheExtraInfoQuery)
{
    const QList<QVariantList> descriptions =
        run(KSDbEnum::GetDetailsParams, {QStringLiteral("postgresql")}).value<QList<QVariantList>>();
    ASSERT_EQ(descriptions.size(), 10);
    // The page's query: one column per description over the record of each extension row.
    QStringList fields{QStringLiteral("re.record")};
    QStringList titles;
    for (const QVariantList& d : descriptions) {
        ASSERT_EQ(d.size(), 2);
        const QStringList columnData = d.at(1).toStringList();
        const QString param = columnData.value(0);
        const QString expression =
            columnData.value(1).isEmpty() ? QStringLiteral("value") : columnData.value(1);
        titles << d.at(0).toString();
        fields << QStringLiteral(
                      "(SELECT (%1) FROM %2_repository_extentions WHERE param %3 AND record = re.record "
                      "LIMIT 1)")
                      .arg(expression, QStringLiteral("postgresql"),
                           param.isEmpty() ? QStringLiteral("ILIKE '%%1%'").arg(param)
                                           : QStringLiteral(" = '%1'").arg(param));
    }
    EXPECT_EQ(titles,
              (QStringList{"client_hostname", "client_hwid", "resource", "backup_type", "incremental_subtype",
                           "TLI", "WAL", "WAL_MODE", "START_LSN", "STOP_LSN"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT ON (re.record) %1 FROM (SELECT * FROM "
                                  "postgresql_repository_extentions)re ORDER BY re.record")
                       .arg(fields.join(QStringLiteral(", ")))),
              (QStringList{"1|src-pc|hw-src|/etc|full|PAGE|1|01A|None|0/2000028|None",
                           "2|src-pc|hw-src|/etc|full|DELTA|NULL|NULL|NULL|NULL|NULL",
                           "3|src-pc|hw-src|/etc|full|NULL|2|None|None|None|None"}));
}

TEST_F(RecordDetails, OtherModulesGetOneDescriptionPerParam)
{
    QStringList params;
    for (const QVariantList& d : getDetailsParams(QStringLiteral("filesystem"))) {
        EXPECT_EQ(d.at(1).toStringList(), QStringList{d.at(0).toString()});
        params << d.at(0).toString();
    }
    params.sort();
    EXPECT_EQ(params, (QStringList{"compressed", "encrypted", "files"}));
    EXPECT_EQ(thrownText<DBException>([] { getDetailsParams(QStringLiteral("nosuch")); }).section('\n', 0, 0),
              QStringLiteral("SELECT FROM nosuch_repository_extentions"));
    EXPECT_THROW(getDetailsParams(QStringLiteral("x; DROP TABLE repository")), Critical);
}

TEST_F(RecordDetails, RecordPropertiesShowOnAndOffForStoredBooleans)
{
    const QVariantList properties =
        run(KSDbEnum::GetRecordRepositoryProperties, {QStringLiteral("5"), QStringLiteral("File system")})
            .toList();
    QStringList shown;
    for (const QVariant& row : properties)
        shown << row.toList().value(0).toString() + QLatin1Char('=') + row.toList().value(1).toString();
    shown.sort();
    EXPECT_EQ(shown, (QStringList{"compressed=on", "encrypted=off", "files=it's 12"}));
    // A record without rows, and a record id that is not a number.
    EXPECT_TRUE(thrownText<DBException>([] {
                    getRecordRepositoryProperties("1", "File system");
                }).contains(QStringLiteral("SELECT FROM filesystem_repository_extentions")));
    EXPECT_THROW(getRecordRepositoryProperties(QStringLiteral("5 OR true"), QStringLiteral("File system")),
                 Critical);
}

TEST_F(RecordDetails, DeletingAuditRowsRemovesExactlyThoseRows)
{
    ASSERT_TRUE(
        exec(QStringLiteral("INSERT INTO kestrova_audit.logged_actions (schema_name, table_name, action, "
                            "query) SELECT 'public', 'users', 'I', 'q' || g FROM generate_series(1, 5) g")));
    const QStringList ids = rows(QStringLiteral("SELECT id FROM kestrova_audit.logged_actions ORDER BY id"));
    ASSERT_EQ(ids.size(), 5);
    EXPECT_TRUE(run(KSDbEnum::DeleteAuditLogRecordsById,
                    QVariantList{QVariant(QVariantList{ids.at(0), ids.at(2), ids.at(4)})})
                    .isNull());
    EXPECT_EQ(rows(QStringLiteral("SELECT query FROM kestrova_audit.logged_actions ORDER BY id")),
              (QStringList{"q2", "q4"}));
}

} // namespace
