// The session's catalogue connections against a cluster that offers TLS: with the settings a
// first start leaves, the connection is encrypted.
#include "catalogue_fixture.h"
#include "catalogue_session.h"
#include "test_paths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ksmtest;

namespace {

QString clusterScript()
{
    return sourceDir() + QStringLiteral("/sim/catalogue/pg-cluster");
}

// A private cluster with TLS on and a self-made certificate, stopped when the case ends.
class TlsCluster : public ::testing::Test
{
protected:
    void SetUp() override
    {
        initSettingsOnce();
        // As root the server runs as the postgres user, who cannot reach the test's own folder.
        mDir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/ksm-tls.XXXXXX"));
        ASSERT_TRUE(mDir->isValid());
        QFile::setPermissions(mDir->path(), QFile::permissions(mDir->path()) | QFileDevice::ExeGroup |
                                                QFileDevice::ExeOther);
        mEnvFile = mDir->filePath(QStringLiteral("cluster.env"));
        QProcess start;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KSM_PG_SSL"), QStringLiteral("on"));
        start.setProcessEnvironment(env);
        start.setProcessChannelMode(QProcess::MergedChannels);
        start.start(clusterScript(), {QStringLiteral("start"), mDir->filePath(QStringLiteral("pg")), mEnvFile});
        ASSERT_TRUE(start.waitForFinished(300000));
        mStarted = true;
        ASSERT_EQ(start.exitCode(), 0) << start.readAll().toStdString();
    }

    void TearDown() override
    {
        KSGUI::SessionState::instance().closeConnections();
        if (!mStarted)
            return;
        QProcess stop;
        stop.start(clusterScript(), {QStringLiteral("stop"), mDir->filePath(QStringLiteral("pg"))});
        stop.waitForFinished(120000);
    }

    QString value(const char* key) const { return fixtureValue(mEnvFile, QString::fromLatin1(key)); }

    std::unique_ptr<QTemporaryDir> mDir;
    QString mEnvFile;
    bool mStarted = false;
};

} // namespace

TEST_F(TlsCluster, TheDefaultSettingsEncryptTheCatalogueConnection)
{
    AuthData& a = KSGUI::SessionState::instance().authRef();
    a.db_host = value("KSM_CATALOGUE_HOST");
    a.db_port = value("KSM_CATALOGUE_PORT");
    a.db_name = QStringLiteral("postgres");
    a.username = value("KSM_CATALOGUE_SUPERUSER");
    a.password = value("KSM_CATALOGUE_PASSWORD");
    ASSERT_EQ(KSGUI::SessionState::instance().initDb(), KSGUI::DbInitSuccess);

    for (QSqlDatabase db : {KSGUI::getDataBase(), KSGUI::SessionState::instance().tableModelDb()}) {
        SCOPED_TRACE(db.connectionName().toStdString());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT ssl FROM pg_stat_ssl WHERE pid = pg_backend_pid()")) &&
                    q.first())
            << q.lastError().text().toStdString();
        EXPECT_TRUE(q.value(0).toBool()) << "the connection went in clear";
    }
}
