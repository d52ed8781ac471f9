// Every text a user types is stored as typed, "NULL" included; only a missing value (a null from
// the page) is stored as SQL NULL.
#include "catalogue_helpers.h"
#include "catalogue_session.h"
#include "ksdbenum.h"
#include "qt_print.h"
#include "sqlbuilders.h"

#include <gtest/gtest.h>

using namespace ksmtest;

namespace {

// Writes texts that look like a database null through three commands and reads them back with
// plain SQL, so the reading side of the commands cannot hide a wrong value. Each case pairs a
// write function with the query that finds the row just written, and the first test crosses the
// cases with the hostile texts. The second test sends a real null and then the word NULL to the
// same row, to show that the two are told apart. The base SetUp has to succeed before the role is
// set, because the commands run under that session.
class TypedTexts : public CatalogueSessionTest
{
protected:
    TypedTexts() : CatalogueSessionTest(true) {}

    void SetUp() override
    {
        CatalogueSessionTest::SetUp();
        // A fatal failure in the base SetUp ends just that function, so it is checked here before
        // the session is touched.
        if (HasFatalFailure())
            return;
        KSGUI::SessionState::instance().authRef().role_flags = KSGUI::SuperUser;
        KSDbEnum::getInstance();
    }
};

// Near misses of a null: other case, added quotes, padding, a backslash marker and a text that
// closes its literal. The last entry is a null QString, which still counts as typed text and has
// to come back as an empty string.
const QString hostileTexts[] = {QStringLiteral("NULL"),
                                QStringLiteral("null"),
                                QStringLiteral("'NULL'"),
                                QStringLiteral(" NULL "),
                                QStringLiteral("\\N"),
                                QStringLiteral("NULL'); --"),
                                QString()};

TEST_F(TypedTexts, AreStoredAsTyped)
{
    struct Case
    {
        const char* what;
        std::function<QVariant(const QString&)> write;
        QString read;
    };
    const Case cases[] = {
        {"client description through UpdateClientSettings",
         [](const QString& text) {
             // The current list is read first so that index 1, the description, is the one value
             // that changes.
             QVariantList settings = run(KSDbEnum::GetClientSettings, {1}).toList();
             settings[1] = text;
             return run(KSDbEnum::UpdateClientSettings, {1, settings});
         },
         QStringLiteral("SELECT description FROM clients WHERE client_id=1")},
        {"new client's description through AddClient",
         [](const QString& text) {
             // The counter outlives the call, so the seven texts get the hosts typed-1 to typed-7
             // and no name is used twice. The query then takes the highest id as the row just
             // added.
             static int serial = 0;
             const QString host = QStringLiteral("typed-%1").arg(++serial);
             return run(KSDbEnum::AddClient,
                        {host, host, QStringLiteral("Default"), QStringLiteral("Default pool"), text});
         },
         QStringLiteral("SELECT description FROM clients ORDER BY client_id DESC LIMIT 1")},
        {"new media server's description through AddMediaServer",
         [](const QString& text) {
             static int serial = 0;
             return run(KSDbEnum::AddMediaServer,
                        {QStringLiteral("typed-ms-%1").arg(++serial), text, QStringLiteral("1")});
         },
         QStringLiteral("SELECT description FROM media_servers ORDER BY id DESC LIMIT 1")},
    };
    for (const Case& c : cases) {
        for (const QString& text : hostileTexts) {
            SCOPED_TRACE(std::string(c.what) + ": " + text.toStdString());
            ASSERT_TRUE(c.write(text).isValid());
            const QVariant stored = scalar(c.read);
            // A null variant also converts to an empty string, so for the last text this check,
            // not the comparison below, tells NULL from empty.
            EXPECT_FALSE(stored.isNull());
            EXPECT_EQ(stored.toString(), text);
        }
    }
}

TEST_F(TypedTexts, OnlyAMissingValueIsStoredAsNull)
{
    QVariantList settings = run(KSDbEnum::GetClientSettings, {1}).toList();
    // This variant holds a null pointer, unlike a QString() in the list, which is a string without
    // characters.
    settings[1] = QVariant::fromValue(nullptr);
    ASSERT_TRUE(run(KSDbEnum::UpdateClientSettings, {1, settings}).toBool());
    // The null test is done in SQL, so the answer does not depend on how a null column is turned
    // into a variant.
    EXPECT_TRUE(scalar(QStringLiteral("SELECT description IS NULL FROM clients WHERE client_id=1")).toBool());
    settings[1] = QStringLiteral("NULL");
    ASSERT_TRUE(run(KSDbEnum::UpdateClientSettings, {1, settings}).toBool());
    EXPECT_EQ(scalar(QStringLiteral("SELECT description FROM clients WHERE client_id=1")).toString(),
              QStringLiteral("NULL"));
}

} // namespace
