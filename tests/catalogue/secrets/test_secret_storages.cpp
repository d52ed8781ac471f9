// Secret storages and methods round-tripped with their references by name, their value rules,
// and the links between methods and users: repeats skipped, a method of another storage refused.
#include "qt_print.h"
#include "secretmethods.h"
#include "secrets_fixture.h"
#include "secretstorages.h"

using namespace KSGUI;
using namespace secrettest;

namespace {

class SecretStorages : public SecretsCatalogue
{
};

TEST_F(SecretStorages, StoragesAndMethodsRoundTrip)
{
    QVariantList stored = run(KSDbEnum::GetSecretStrorage, {storage}).toList();
    EXPECT_EQ(stored, storageValues(QStringLiteral("O'Brien vault")));
    stored[2] = QStringLiteral("-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n");
    stored[3] = QStringLiteral("O'Brien's");
    EXPECT_TRUE(run(KSDbEnum::UpdateSecretStrorage, {storage, stored}).toBool());
    EXPECT_EQ(run(KSDbEnum::GetSecretStrorage, {QString::number(storage)}).toList(), stored);
    EXPECT_EQ(rows(QStringLiteral("SELECT type FROM secret_storages")), QStringList{"1"});

    const int method = run(KSDbEnum::AddSecretMethod, methodValues(QStringLiteral("s.t0k'en"))).toInt();
    ASSERT_GT(method, 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT storage, token FROM secret_methods")),
              QStringList{QStringLiteral("%1|s.t0k'en").arg(storage)});
    QVariantList values = run(KSDbEnum::GetSecretMethod, {method}).toList();
    EXPECT_EQ(values, methodValues(QStringLiteral("s.t0k'en")));
    values[3] = QStringLiteral("renewed");
    values[4] = QStringLiteral("kv/data/other");
    EXPECT_TRUE(run(KSDbEnum::UpdateSecretMethod, {method, values}).toBool());
    EXPECT_EQ(rows(QStringLiteral("SELECT token, method FROM secret_methods")),
              QStringList{"renewed|kv/data/other"});

    // A storage its methods name stays; the method goes with its links.
    EXPECT_TRUE(thrownText<DBException>([&] {
                    run(KSDbEnum::DeleteSecretStrorage, {QString::number(storage), false});
                }).contains(QStringLiteral("23503")));
    ASSERT_TRUE(
        exec(QStringLiteral("INSERT INTO secret_methods_user_access_list (method, uid) VALUES (%1, 1)")
                 .arg(method)));
    run(KSDbEnum::DeleteSecretMethod, {QString::number(method), false});
    run(KSDbEnum::DeleteSecretStrorage, {QString::number(storage), false});
    EXPECT_EQ(count(QStringLiteral("secret_methods")) +
                  count(QStringLiteral("secret_methods_user_access_list")),
              0);
    EXPECT_EQ(count(QStringLiteral("secret_storages")), 0);
    // Names need not be unique.
    for (int i = 0; i < 2; ++i)
        EXPECT_GT(run(KSDbEnum::AddSecretStrorage, storageValues(QStringLiteral("O'Brien vault"))).toInt(),
                  0);
}

TEST_F(SecretStorages, ValueRules)
{
    const struct
    {
        const char* what;
        bool method;
        int position;
        QVariant value;
        const char* refused;
    } cases[] = {
        {"storage without certificate or description", false, 2, QString(), nullptr},
        {"storage without name", false, 0, QString(), "name"},
        {"storage without type", false, 1, QString(), "type"},
        {"storage type 0", false, 1, 0, "type"},
        {"method without description", true, 2, QString(), nullptr},
        {"method without name", true, 0, QString(), "name"},
        {"method without storage", true, 1, QString(), "storage"},
        {"method without token", true, 3, QString(), "token"},
        {"method without path", true, 4, QString(), "method"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QVariantList values =
            c.method ? methodValues(QStringLiteral("t")) : storageValues(QStringLiteral("s"));
        values[c.position] = c.value;
        const int command = c.method ? KSDbEnum::AddSecretMethod : KSDbEnum::AddSecretStrorage;
        if (!c.refused) {
            EXPECT_GT(run(command, values).toInt(), 0);
            continue;
        }
        const QString text = thrownText<Assert>([&] { run(command, values); });
        EXPECT_TRUE(text.contains(QStringLiteral("\"%1\"").arg(QLatin1String(c.refused))))
            << text.toStdString();
    }
    EXPECT_EQ(count(QStringLiteral("secret_storages")), 2);
    EXPECT_EQ(count(QStringLiteral("secret_methods")), 1);
}

TEST_F(SecretStorages, UserLinksAreAddedOnce)
{
    ASSERT_TRUE(
        exec(QStringLiteral("INSERT INTO users (id, username) VALUES (5, 'ann'), (6, 'bob'), (7, 'cid')")));
    const int other = run(KSDbEnum::AddSecretStrorage, storageValues(QStringLiteral("other"))).toInt();
    ASSERT_GT(other, 0);
    const int method = run(KSDbEnum::AddSecretMethod, methodValues(QStringLiteral("t"))).toInt();
    ASSERT_GT(run(KSDbEnum::AddSecretMethod,
                  methodValues(QStringLiteral("t"), QStringLiteral("elsewhere"), QStringLiteral("other")))
                  .toInt(),
              method);
    ASSERT_TRUE(
        exec(QStringLiteral("INSERT INTO secret_methods_user_access_list (method, uid) VALUES (%1, 6)")
                 .arg(method)));

    const QString vault = QStringLiteral("O'Brien vault");
    const QString name = QStringLiteral("db password");
    // bob is linked already; a number and a text name the same user.
    const int first =
        run(KSDbEnum::AddUserMethodLink, {vault, name, QVariantList{5, QStringLiteral("6"), 7}}).toInt();
    EXPECT_EQ(first,
              scalar(QStringLiteral("SELECT id FROM secret_methods_user_access_list WHERE uid = 5")).toInt());
    EXPECT_EQ(rows(QStringLiteral("SELECT uid FROM secret_methods_user_access_list ORDER BY id")),
              (QStringList{"6", "5", "7"}));
    EXPECT_EQ(run(KSDbEnum::AddUserMethodLink, {vault, name, QVariantList{5, 6, 7}}).toInt(), 0);
    // A user given twice is linked once.
    ASSERT_TRUE(exec(QStringLiteral("DELETE FROM secret_methods_user_access_list WHERE uid = 7")));
    EXPECT_GT(
        run(KSDbEnum::AddUserMethodLink, {vault, name, QVariantList{7, 7, QStringLiteral("7")}}).toInt(), 0);
    EXPECT_EQ(count(QStringLiteral("secret_methods_user_access_list")), 3);

    // A method name of another storage, or none at all.
    for (const QString& wrong : {QStringLiteral("elsewhere"), QStringLiteral("db password' OR ''='")}) {
        EXPECT_TRUE(thrownText<DBException>([&] {
                        run(KSDbEnum::AddUserMethodLink, {vault, wrong, QVariantList{5}});
                    }).startsWith(QStringLiteral("Cannot get secret method from DB")))
            << wrong.toStdString();
    }
    EXPECT_THROW(run(KSDbEnum::AddUserMethodLink, {vault, name, QVariantList{}}), Assert);
    EXPECT_THROW(run(KSDbEnum::AddUserMethodLink, {vault, name, QVariantList{QStringLiteral("5 OR 1=1")}}),
                 Critical);

    const QStringList ids =
        rows(QStringLiteral("SELECT id FROM secret_methods_user_access_list ORDER BY id"));
    run(KSDbEnum::DeleteUserMethodLink, {QVariant(QVariantList{ids.at(0), ids.at(2).toInt()})});
    EXPECT_EQ(rows(QStringLiteral("SELECT uid FROM secret_methods_user_access_list")), QStringList{"5"});
    EXPECT_EQ(
        thrownText<DBException>([] { run(KSDbEnum::DeleteUserMethodLink, {QVariant(QVariantList())}); }),
        QStringLiteral("multiRemoving: incorrect incoming data"));
}

} // namespace
