// Finding a media server by host name, by id or by pool.
#include "catalogue_helpers.h"
#include "catalogue_session.h"
#include "exceptions.h"
#include "mediaserverlookups.h"
#include "qt_print.h"

using namespace KSGUI;
using namespace ksmtest;

namespace {

// The expectations also lean on what the base session already provides: a media server
// 'kestrova-media' with id 1 and a pool 'Default pool' that belongs to it.
class MediaServerLookups : public ksmtest::CatalogueSessionTest
{
protected:
    void SetUp() override
    {
        CatalogueSessionTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it is checked here
        // before the session is used.
        if (HasFatalFailure())
            return;
        // Server 4 goes in before pool 3, which refers to it. Id 9 exists only among the
        // unauthorised servers, so finding it proves that the table argument is used.
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO media_servers (id, hostname) VALUES (4, 'ms''quoted'); "
                                        "INSERT INTO pool_list (id, pool_name, media_server) VALUES (2, "
                                        "'orphan', NULL), (3, 'p''q%_\\', 4); "
                                        "INSERT INTO unauthorised_media_servers (id, hostname) VALUES (9, "
                                        "'ms-new')")));
    }
};

TEST_F(MediaServerLookups, ByHostName)
{
    EXPECT_EQ(getMediaServerIdByHostname(QStringLiteral("kestrova-media")), 1u);
    EXPECT_EQ(getMediaServerIdByHostname(QStringLiteral("ms'quoted")), 4u);
    EXPECT_EQ(getMediaServerIdByHostname(QStringLiteral("nowhere")), 0u);
    // Taken as a plain host name this matches nothing. Spliced into the statement, its OR would
    // match rows and give a non-zero id.
    EXPECT_EQ(getMediaServerIdByHostname(QStringLiteral("x' OR '1'='1")), 0u);
}

TEST_F(MediaServerLookups, ByPoolName)
{
    EXPECT_EQ(getMediaServerByPoolName(QStringLiteral("Default pool")), QStringLiteral("kestrova-media"));
    EXPECT_EQ(getMediaServerByPoolName(QStringLiteral("p'q%_\\")), QStringLiteral("ms'quoted"));
    // A pool without a server and a pool that does not exist give the same empty result, so a
    // caller cannot tell them apart by it.
    EXPECT_EQ(getMediaServerByPoolName(QStringLiteral("orphan")), QString());
    EXPECT_EQ(getMediaServerByPoolName(QStringLiteral("no such pool")), QString());
}

TEST_F(MediaServerLookups, ByIdInEitherMediaServerTable)
{
    EXPECT_EQ(getMSTableName(), QStringLiteral("media_servers"));
    EXPECT_EQ(getUnauthorisedMSTableName(), QStringLiteral("unauthorised_media_servers"));
    EXPECT_EQ(getMediaServerHostnameById(4, getMSTableName()), QStringLiteral("ms'quoted"));
    EXPECT_EQ(getMediaServerHostnameById(9, getUnauthorisedMSTableName()), QStringLiteral("ms-new"));
    EXPECT_EQ(getMediaServerHostnameById(5, getMSTableName()), QString());
    // The table name alone causes this refusal, since id 1 is a valid one.
    EXPECT_EQ(thrownText<Critical>([] { getMediaServerHostnameById(1, QStringLiteral("users; --")); }),
              QStringLiteral("Not a media-server table: users; --"));
}

} // namespace
