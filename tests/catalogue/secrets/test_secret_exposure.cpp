// Secrets (an S3 key, a proxy password, a directory bind password, a method's token, a
// client-defined storage's method with a cloud key in it) against the
// catalogue: when it refuses a statement that carries one, no piece of it reaches the message,
// the notification or the log, although the catalogue quotes the refused row (each value cut to
// 64 bytes) and an excerpt of the statement; and a page that does not show a secret does not
// read it.
#include "cloudstorages.h"
#include "log_capture.h"
#include "msadmanagement.h"
#include "notifier.h"
#include "qt_print.h"
#include "secrets_fixture.h"
#include "sqlbuilders.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QSignalSpy>

using namespace KSGUI;
using namespace secrettest;

namespace {

// 88 characters (more than the 64 bytes the catalogue quotes of a value) unlike any other text.
QString secret(const char* stem)
{
    const QByteArray seed = QByteArray(stem) + QByteArray::number(QCoreApplication::applicationPid());
    return QString::fromLatin1(QCryptographicHash::hash(seed, QCryptographicHash::Sha512).toBase64());
}

const QString s3Key = secret("s3");
const QString proxyPassword = secret("proxy");
const QString bindPassword = secret("bind");
const QString token = secret("token");
const QString storageKey = secret("storage");

// A client-defined storage writing to a cloud, its secret key in the method.
QVariantList clientStorage(const QString& name, const QString& description)
{
    return {QStringLiteral("client pool"), QStringLiteral("Default pool"), name,
            QStringLiteral("{\"cloud\":{\"cloud-host\":\"s3\",\"access-key\":\"a\",\"secret-key\":\"%1\"}}")
                .arg(storageKey),
            description};
}

// No 12 characters of any secret in `text`.
::testing::AssertionResult holdsNoSecret(const QString& text)
{
    for (const QString& s : {s3Key, proxyPassword, bindPassword, token, storageKey})
        for (int i = 0; i + 12 <= s.size(); ++i)
            if (text.contains(s.mid(i, 12)))
                return ::testing::AssertionFailure()
                       << "a piece of a secret shows in: " << text.toStdString();
    return ::testing::AssertionSuccess();
}

// The stored cloud "c" on "cloud pool", or a new one "d" on "cloud pool 2".
QVariantList cloud(bool stored, const QString& region, const QVariant& workers)
{
    return {stored ? QStringLiteral("c") : QStringLiteral("d"),
            stored ? QStringLiteral("cloud pool") : QStringLiteral("cloud pool 2"),
            QStringLiteral("AKIA1"),
            s3Key,
            region,
            QStringLiteral("https://s3"),
            QStringLiteral("p"),
            QStringLiteral("3128"),
            QStringLiteral("u"),
            proxyPassword,
            QStringLiteral("b"),
            true,
            workers,
            false};
}

QVariantList directory(const QString& address, const QString& port)
{
    return {1,
            QStringLiteral("corp"),
            QStringLiteral("binder"),
            bindPassword,
            QStringLiteral("ldap"),
            address,
            port,
            QString(),
            QString(),
            QStringLiteral("ou=u"),
            QStringLiteral("ou=g")};
}

class SecretExposure : public SecretsCatalogue
{
protected:
    void SetUp() override
    {
        SecretsCatalogue::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(
            exec(QStringLiteral("INSERT INTO pool_list (pool_name, pool_type, media_server) VALUES "
                                "('cloud pool', 3, 1), ('cloud pool 2', 3, 1), ('client pool', 5, 1)")));
        // Refusals that quote the whole row.
        ASSERT_TRUE(exec(QStringLiteral(
            "ALTER TABLE s3_clouds ADD CONSTRAINT refused CHECK (region IS DISTINCT FROM 'refused'); "
            "ALTER TABLE ldap_configuration ADD CONSTRAINT refused CHECK (address IS DISTINCT FROM "
            "'refused'); "
            "ALTER TABLE secret_methods ADD CONSTRAINT refused CHECK (method <> 'refused'); "
            "ALTER TABLE client_defined_storages ADD CONSTRAINT refused CHECK (description IS DISTINCT "
            "FROM 'refused')")));
    }

    static QStringList storedRows()
    {
        return rows(QStringLiteral("SELECT * FROM s3_clouds ORDER BY id")) +
               rows(QStringLiteral("SELECT * FROM secret_methods ORDER BY id")) +
               rows(QStringLiteral("SELECT * FROM client_defined_storages ORDER BY id"));
    }

    // The statements this session sent while `f` ran, as the catalogue logged them.
    static QStringList statementsSentDuring(const std::function<void()>& f)
    {
        const QString pid = scalar(QStringLiteral("SELECT pg_backend_pid()")).toString();
        QFile log(ksmtest::catalogueParams().serverLog);
        if (!log.open(QIODevice::ReadOnly))
            return {QStringLiteral("<no server log>")};
        const qint64 start = log.size();
        EXPECT_TRUE(exec(QStringLiteral("SET log_statement = 'all'")));
        f();
        EXPECT_TRUE(exec(QStringLiteral("RESET log_statement")));
        log.seek(start);
        const QString marker = QStringLiteral("[%1] LOG:  statement: ").arg(pid);
        QStringList sent;
        for (const QString& line : QString::fromUtf8(log.readAll()).split(QLatin1Char('\n')))
            if (line.contains(marker))
                sent << line.mid(line.indexOf(marker) + marker.size());
        return sent;
    }
};

// Through the command frame: the notification, its details and every log line; and the
// message each function throws.
TEST_F(SecretExposure, RefusedStatementsShowNoPieceOfTheirSecrets)
{
    const int cloudId = run(KSDbEnum::AddCloudStorage, cloud(true, QString(), 1)).toInt();
    ASSERT_GT(cloudId, 0);
    const int method = run(KSDbEnum::AddSecretMethod, methodValues(token)).toInt();
    ASSERT_GT(method, 0);
    const QVariantList methodRow = run(KSDbEnum::GetSecretMethod, {method}).toList();
    const int storageId =
        run(KSDbEnum::AddClientDefinedStorage, clientStorage(QStringLiteral("s"), QString())).toInt();
    ASSERT_GT(storageId, 0);

    const struct
    {
        const char* what;
        int command;
        QVariantList args;
        const char* refusal; // what the message still says
    } cases[] = {
        {"new cloud, its row quoted", KSDbEnum::AddCloudStorage, cloud(false, QStringLiteral("refused"), 1),
         "violates check constraint"},
        {"new cloud, its statement quoted", KSDbEnum::AddCloudStorage,
         cloud(false, QString(), QStringLiteral("abc")), "invalid input syntax for type integer"},
        {"changed cloud, its row quoted",
         KSDbEnum::UpdateCloudStorage,
         {QString::number(cloudId), cloud(true, QStringLiteral("refused"), 1)},
         "violates check constraint"},
        {"changed cloud, its statement quoted",
         KSDbEnum::UpdateCloudStorage,
         {QString::number(cloudId), cloud(true, QString(), QStringLiteral("abc"))},
         "invalid input syntax"},
        {"new method, its row quoted", KSDbEnum::AddSecretMethod,
         [] {
             QVariantList v = methodValues(token, QStringLiteral("m2"));
             v[4] = QStringLiteral("refused");
             return v;
         }(),
         "violates check constraint"},
        {"changed method, its row quoted",
         KSDbEnum::UpdateSecretMethod,
         {method,
          [&] {
              QVariantList v = methodRow;
              v[4] = QStringLiteral("refused");
              return v;
          }()},
         "violates check constraint"},
        {"new client-defined storage, its row quoted", KSDbEnum::AddClientDefinedStorage,
         clientStorage(QStringLiteral("t"), QStringLiteral("refused")), "violates check constraint"},
        {"changed client-defined storage, its row quoted",
         KSDbEnum::UpdateClientDefinedStorage,
         {QString::number(storageId), clientStorage(QStringLiteral("s"), QStringLiteral("refused"))},
         "violates check constraint"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList before = storedRows();
        ksmtest::LogCapture capture;
        QSignalSpy errors(Notifier::getInstance(), &Notifier::hasError);
        EXPECT_FALSE(KSDbEnum::getInstance()->exec(c.command, c.args).isValid());
        ASSERT_EQ(errors.count(), 1);
        const QString message = errors.at(0).at(0).toString();
        EXPECT_TRUE(message.contains(QLatin1String(c.refusal))) << message.toStdString();
        EXPECT_TRUE(holdsNoSecret(message));
        EXPECT_TRUE(holdsNoSecret(errors.at(0).at(1).toString()));
        EXPECT_TRUE(holdsNoSecret(ksmtest::LogCapture::lines().join(QLatin1Char('\n'))));
        EXPECT_EQ(storedRows(), before);
    }

    // The directory connection, tested and stored by the page's command.
    auto accept = [](int, const QVariantList&, const QVariantList&) {
        return QVariant(QStringLiteral("OK"));
    };
    struct Refused
    {
        QVariantList values;
        const char* refusal;
    };
    const Refused refusedDirectories[] = {
        {directory(QStringLiteral("refused"), QStringLiteral("389")), "violates check constraint"},
        {directory(QStringLiteral("a"), QStringLiteral("x")), "invalid input syntax for type integer"},
    };
    for (const auto& c : refusedDirectories) {
        SCOPED_TRACE(c.refusal);
        ksmtest::LogCapture capture;
        const QString text = thrownText<DBException>([&] { connectMsAdServer(c.values, accept); });
        EXPECT_TRUE(text.contains(QLatin1String(c.refusal))) << text.toStdString();
        EXPECT_TRUE(holdsNoSecret(text));
        EXPECT_TRUE(holdsNoSecret(ksmtest::LogCapture::lines().join(QLatin1Char('\n'))));
        EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM ldap_configuration")).toInt(), 0);
    }
}

// The catalogue's own log, as it stands by default (log_min_error_statement = error), writes a
// refused statement whole: the secrets travel apart from it, so it holds none. The refused row
// the catalogue quotes itself ("DETAIL:  Failing row contains") is the catalogue's business.
TEST_F(SecretExposure, RefusedStatementsLeaveNoSecretInTheCataloguesLog)
{
    const int cloudId = run(KSDbEnum::AddCloudStorage, cloud(true, QString(), 1)).toInt();
    ASSERT_GT(cloudId, 0);
    const int method = run(KSDbEnum::AddSecretMethod, methodValues(token)).toInt();
    ASSERT_GT(method, 0);
    QVariantList refusedMethod = run(KSDbEnum::GetSecretMethod, {method}).toList();
    refusedMethod[4] = QStringLiteral("refused");
    const int storageId =
        run(KSDbEnum::AddClientDefinedStorage, clientStorage(QStringLiteral("s"), QString())).toInt();
    ASSERT_GT(storageId, 0);

    const QString pid = scalar(QStringLiteral("SELECT pg_backend_pid()")).toString();
    QFile log(ksmtest::catalogueParams().serverLog);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const std::function<void()> refusals[] = {
        [&] { run(KSDbEnum::AddCloudStorage, cloud(false, QString(), QStringLiteral("abc"))); },
        [&] { run(KSDbEnum::AddCloudStorage, cloud(false, QStringLiteral("refused"), 1)); },
        [&] {
            run(KSDbEnum::UpdateCloudStorage,
                {QString::number(cloudId), cloud(true, QString(), QStringLiteral("abc"))});
        },
        [&] {
            run(KSDbEnum::UpdateSecretMethod, {method, refusedMethod});
        },
        [&] {
            run(KSDbEnum::AddClientDefinedStorage,
                clientStorage(QStringLiteral("t"), QStringLiteral("refused")));
        },
        [&] {
            run(KSDbEnum::UpdateClientDefinedStorage,
                {QString::number(storageId), clientStorage(QStringLiteral("s"), QStringLiteral("refused"))});
        },
        [&] {
            connectMsAdServer(
                directory(QStringLiteral("a"), QStringLiteral("x")),
                [](int, const QVariantList&, const QVariantList&) { return QVariant(QStringLiteral("OK")); });
        },
    };
    for (const auto& refuse : refusals) {
        const qint64 start = log.size();
        EXPECT_THROW(refuse(), DBException);
        // The server has written the error's lines before the client hears of it.
        log.seek(start);
        const QString marker = QStringLiteral("[%1] ").arg(pid);
        QStringList kept;
        int statements = 0;
        for (const QString& line : QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'))) {
            if (!line.contains(marker) || line.contains(QLatin1String("DETAIL:  Failing row contains")))
                continue;
            statements += line.contains(QLatin1String("STATEMENT:  ")) ? 1 : 0;
            kept << line;
        }
        EXPECT_EQ(statements, 1) << kept.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(holdsNoSecret(kept.join(QLatin1Char('\n'))));
    }
}

// What the catalogue sends for the statements a command ran, for a session that is not shown the
// secrets: the directory page of every role, a cloud's page for a role that may not change it, a
// method's page for any but the super user.
TEST_F(SecretExposure, PagesThatShowNoSecretNeverReadIt)
{
    const int cloudId = run(KSDbEnum::AddCloudStorage, cloud(true, QString(), 1)).toInt();
    ASSERT_GT(cloudId, 0);
    const int method = run(KSDbEnum::AddSecretMethod, methodValues(token)).toInt();
    ASSERT_GT(method, 0);
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO ldap_configuration (domain_type, domain, login, password, "
                                    "protocol, address, port) VALUES (1, 'corp', 'binder', %1, 'ldap', "
                                    "'dc1', 389)")
                         .arg(sqlQuoted(bindPassword))));

    AuthData& auth = SessionState::instance().authRef();
    const QString superUser = auth.username;
    const struct
    {
        const char* role;
        uint8_t flags;
    } roles[] = {
        {"supervisor", User | Supervisor},
        {"auditor", User | Auditor},
        {"maintainer", User | Maintainer},
        {"administrator", User | Administrator},
        {"user", User},
    };
    int checked = 0;
    for (const auto& r : roles) {
        SCOPED_TRACE(r.role);
        auth.role_flags = r.flags;
        auth.super_user_name = QStringLiteral("kestrova_owner");
        struct Read
        {
            int command;
            QVariantList args;
            int maskedAt; // -1: a map without the secret
        };
        std::vector<Read> reads{{KSDbEnum::GetSecretMethod, {method}, 3}};
        if (KSDbEnum::getInstance()->checkUsersPermissions(KSDbEnum::GetLDAPConfiguration))
            reads.push_back({KSDbEnum::GetLDAPConfiguration, {}, -1});
        if (KSDbEnum::getInstance()->checkUsersPermissions(KSDbEnum::GetCloudStorage) &&
            !KSDbEnum::getInstance()->checkUsersPermissions(KSDbEnum::UpdateCloudStorage))
            reads.push_back({KSDbEnum::GetCloudStorage, {QString::number(cloudId)}, 3});
        for (const Read& read : reads) {
            SCOPED_TRACE(KSDbEnum::commandName(read.command).toStdString());
            QVariant value;
            const QStringList sent = statementsSentDuring([&] { value = run(read.command, read.args); });
            ASSERT_FALSE(sent.isEmpty());
            for (const QString& statement : sent) {
                if (!statement.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive))
                    continue;
                EXPECT_TRUE(holdsNoSecret(rows(statement).join(QLatin1Char('\n'))))
                    << statement.toStdString();
            }
            // The page still reads what it shows: the mask where a secret is set.
            if (read.maskedAt >= 0)
                EXPECT_EQ(value.toList().value(read.maskedAt).toString(), secretMask());
            else
                EXPECT_EQ(value.toMap().value(QStringLiteral("bind_user")).toString(),
                          QStringLiteral("corp\\binder"));
            ++checked;
        }
    }
    EXPECT_GE(checked, 7);

    // The editors of those who may change them read the secrets, which they send back.
    auth.role_flags = SuperUser;
    auth.super_user_name = superUser;
    EXPECT_EQ(run(KSDbEnum::GetCloudStorage, {QString::number(cloudId)}).toList().value(3).toString(), s3Key);
    EXPECT_EQ(run(KSDbEnum::GetSecretMethod, {method}).toList().value(3).toString(), token);
}

} // namespace
