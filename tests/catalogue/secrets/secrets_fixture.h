#pragma once
// A fresh catalogue as the super user with one storage, and the values of a method in it.
#include "catalogue_helpers.h"
#include "catalogue_session.h"
#include "exceptions.h"

namespace secrettest {

using namespace ksmtest;

class SecretsCatalogue : public ksmtest::CatalogueSessionTest
{
protected:
    SecretsCatalogue() : CatalogueSessionTest(true) {}

    void SetUp() override
    {
        CatalogueSessionTest::SetUp();
        if (HasFatalFailure())
            return;
        AuthData& auth = KSGUI::SessionState::instance().authRef();
        auth.role_flags = KSGUI::SuperUser;
        auth.super_user_name = auth.username;
        storage = run(KSDbEnum::AddSecretStrorage, storageValues(QStringLiteral("O'Brien vault"))).toInt();
        ASSERT_GT(storage, 0);
    }

    void TearDown() override
    {
        AuthData& auth = KSGUI::SessionState::instance().authRef();
        auth.role_flags = 0;
        auth.super_user_name.clear();
        CatalogueSessionTest::TearDown();
    }

    static QVariantList storageValues(const QString& name)
    {
        return {name, QStringLiteral("Key-value storage"), QString(), QString()};
    }

    static QVariantList methodValues(const QString& token,
                                     const QString& name = QStringLiteral("db password"),
                                     const QString& storageName = QStringLiteral("O'Brien vault"))
    {
        return {name, storageName, QStringLiteral("the catalogue's password"), token,
                QStringLiteral("kv/data/db")};
    }

    static int count(const QString& table)
    {
        return scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt();
    }

    int storage = 0;
};

} // namespace secrettest
