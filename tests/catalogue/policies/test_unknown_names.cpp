// Every command that names a referenced row (a pool, a client group, a user group, an algorithm)
// looks the name up before writing: a name that matches no row is refused with a message naming
// it and the catalogue stays as it was, instead of a NULL reference that later reads fail on.
#include "notifier.h"
#include "policy_fixture.h"
#include "qt_print.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace policytest;

namespace {

class UnknownNames : public PolicyCatalogue
{
};

QVariantList with(QVariantList values, int position, const QVariant& value)
{
    values[position] = value;
    return values;
}

TEST_F(UnknownNames, AreRefusedBeforeAnythingIsWritten)
{
    const int policy = addPolicy();
    ASSERT_GT(policy, 0);
    const QVariantList stored = run(KSDbEnum::GetPolicy, {policy}).toList();
    ASSERT_EQ(stored.size(), 57);
    const QVariantList settings = run(KSDbEnum::GetClientSettings, {3}).toList();
    ASSERT_EQ(settings.size(), 8);
    const QString ghost = QStringLiteral("no such 'pool'");

    struct Case
    {
        const char* what;
        int command;
        QVariantList args;
        const char* table;
    };
    const Case cases[] = {
        {"policy pool",
         KSDbEnum::UpdatePolicy,
         {QString::number(policy), with(stored, 2, ghost)},
         "backup_strategies"},
        {"policy move-copy pool",
         KSDbEnum::UpdatePolicy,
         {QString::number(policy), with(stored, 13, ghost)},
         "backup_strategies"},
        {"policy algorithm",
         KSDbEnum::UpdatePolicy,
         {QString::number(policy), with(stored, 4, ghost)},
         "backup_strategies"},
        {"new policy's pool", KSDbEnum::AddPolicy, with(policyValues(QStringLiteral("other")), 2, ghost),
         "backup_strategies"},
        {"client settings pool", KSDbEnum::UpdateClientSettings, {3, with(settings, 2, ghost)}, "clients"},
        {"client settings group", KSDbEnum::UpdateClientSettings, {3, with(settings, 0, ghost)}, "clients"},
        {"new client's pool",
         KSDbEnum::AddClient,
         {QStringLiteral("h9"), QStringLiteral("hw-9"), QStringLiteral("Default"), ghost, QString()},
         "clients"},
        {"new client's group",
         KSDbEnum::AddClient,
         {QStringLiteral("h9"), QStringLiteral("hw-9"), ghost, QStringLiteral("Default pool"), QString()},
         "clients"},
        {"administrator's client group",
         KSDbEnum::AddToAdministrators,
         {QStringLiteral("Nobody"), ghost},
         "administrators"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString all = QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QLatin1String(c.table));
        const QStringList before = rows(all);
        QSignalSpy errors(Notifier::getInstance(), &Notifier::hasError);
        EXPECT_FALSE(KSDbEnum::getInstance()->exec(c.command, c.args).isValid());
        ASSERT_EQ(errors.count(), 1);
        EXPECT_TRUE(errors.at(0).at(0).toString().contains(ghost))
            << errors.at(0).at(0).toString().toStdString();
        EXPECT_EQ(rows(all), before);
        EXPECT_TRUE(transactionReleased());
    }
    // The rows still read back.
    EXPECT_EQ(run(KSDbEnum::GetPolicy, {policy}).toList().size(), 57);
    EXPECT_EQ(run(KSDbEnum::GetClientSettings, {3}).toList().size(), 8);
}

} // namespace
