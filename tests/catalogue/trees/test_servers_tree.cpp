// The servers tree against a fresh catalogue: order of servers, pools and storages, what is
// never attached, the status pass across the alive timeout, and the facade's getter. Qt's model
// checker watches every tree; the states after load and refresh are kept in golden/.
#include "authorizer.h"
#include "catalogue_session.h"
#include "serverstreemodel.h"
#include "tree_helpers.h"
#include "treemodel.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>

using ksmtest::treeText;
using ksmtest::TreeText;
using ksmtest::watchModel;
using treetest::exec;
using treetest::matchesGolden;

namespace {

class ServersTree : public ksmtest::CatalogueSessionTest
{
protected:
    static void servers()
    {
        const quint32 timeout = Authorizer::getInstance()->clientTimeout();
        exec(QStringLiteral(
                 "INSERT INTO media_servers (id, hostname, description, version, last_online) VALUES "
                 "(3, 'ms-three', 'third', '2.7.1', now() - interval '%1 seconds'), "
                 "(4, 'ms-four', '', '2.7.1', now() - interval '%2 seconds')")
                 .arg(timeout - 5)
                 .arg(timeout + 5));
        exec("INSERT INTO pool_list (id, pool_name, pool_type, media_server) VALUES "
             "(10, 'tape-pool', 2, 3), (11, 'cloud-pool', 3, 1), (12, 'orphan-pool', 1, NULL)");
        exec("INSERT INTO storage_local_catalogs (id, pool, path, description) VALUES "
             "(1, 1, '/data/b', 'second'), (2, 1, '/data/a', NULL), (3, 12, '/data/orphan', NULL)");
        exec("INSERT INTO storage_block_devices (pool, media_server, device) VALUES (1, 1, '/dev/sdb')");
        exec("INSERT INTO s3_clouds (name, access_key_id, secret_key_access, pool) VALUES ('bucket-1', 'k', "
             "'s', 11), "
             "('lost', 'k', 's', NULL)");
        exec("INSERT INTO tape_cartriges (volume_tag, pool) VALUES ('TAPE01', 10), ('LOST01', NULL)");
    }
};

} // namespace

TEST_F(ServersTree, ShapeAndOrder)
{
    servers();
    ServersTreeModel model;
    watchModel(&model);
    // Storages by kind (local catalogues, block devices, clouds, cartridges), each by id; pools
    // by type; nothing without its pool or server.
    EXPECT_EQ(treeText(model), (QStringList{"kestrova-media", "  Default pool", "    /data/b", "    /data/a",
                                            "    /dev/sdb", "  cloud-pool", "    bucket-1", "ms-three",
                                            "  tape-pool", "    TAPE01", "ms-four"}));
    EXPECT_TRUE(matchesGolden(model, "servers-load"));
    const QModelIndex server = model.index(1, 0);
    const QModelIndex pool = model.index(0, 0, server);
    const QModelIndex storage = model.index(0, 0, pool);
    EXPECT_EQ(model.getType(server), 1);
    EXPECT_EQ(model.getText(server, 1), "2.7.1");
    EXPECT_EQ(model.getText(server, 2), "third");
    EXPECT_EQ(model.getType(pool), 2);
    EXPECT_EQ(model.getId(pool), 10);
    EXPECT_EQ(model.getText(pool, 1), "Tape library, LTFS");
    EXPECT_EQ(model.getType(storage), 0);
    EXPECT_EQ(model.getLevel(storage), 2);
    EXPECT_EQ(model.getTextOfParent(storage, 1), "Tape library, LTFS");
    EXPECT_EQ(model.getText(model.index(0, 0, model.index(0, 0, model.index(0, 0))), 2), "second");
    EXPECT_EQ(model.rowCount(model.index(0, 1)), 0) << "a column other than 0 has no children";
}

TEST_F(ServersTree, StatusAcrossTheAliveTimeoutThroughTheFacade)
{
    servers();
    TreeModel facade(nullptr);
    QPointer<QAbstractItemModel> first = facade.getServerModel();
    EXPECT_EQ(facade.getTreeType(), TreeModel::ServerTree);
    auto* model = static_cast<AbstractTreeModel*>(facade.getModel());
    ASSERT_EQ(model, first.data());
    watchModel(model);
    // The first pass ran inside the getter: one rule for clients and servers, so a server
    // never seen is offline too.
    EXPECT_EQ(treeText(*model, TreeText::NamesAndStatus).filter(QRegularExpression("^ms|^kestrova")),
              (QStringList{"kestrova-media [0]", "ms-three [1]", "ms-four [0]"}));
    EXPECT_EQ(facade.getStatus(model->index(1, 0)), 1);
    EXPECT_TRUE(matchesGolden(*model, "servers-refresh"));

    QPointer<QAbstractItemModel> second = facade.getServerModel();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull()) << "the getter replaces the previous tree";
    EXPECT_FALSE(second.isNull());
    EXPECT_EQ(facade.getMailProxyModel(), nullptr);
    EXPECT_EQ(facade.getTreeType(), TreeModel::ServerTree) << "getModel and the proxy getter keep the type";

    // An update with the servers tree current reads nothing and still reports success.
    QSignalSpy loaded(&facade, &TreeModel::modelIsLoaded);
    facade.updateModel();
    EXPECT_TRUE(loaded.wait(60000));
}

TEST_F(ServersTree, NoMediaServers)
{
    exec("UPDATE clients SET ls_pool = NULL");
    exec("DELETE FROM pool_list");
    exec("DELETE FROM media_servers");
    ServersTreeModel model;
    watchModel(&model);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.getType(model.index(0, 0)), 0) << "an invalid index reads as no value";
    EXPECT_EQ(model.getText(model.index(0, 0), 0), QString());
}
