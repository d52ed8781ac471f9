// The object tree against a fresh catalogue: shapes, filters, the status pass across the alive
// timeout, and the facade's update worker beside a held session mutex. Qt's model checker
// watches every tree; the states after load, filter and refresh are kept in golden/.
#include "authorizer.h"
#include "catalogue_session.h"
#include "modulehelper.h"
#include "objectstreemodel.h"
#include "tree_helpers.h"
#include "treemodel.h"

#include <QSignalSpy>

using ksmtest::treeText;
using ksmtest::TreeText;
using ksmtest::watchModel;
using treetest::exec;
using treetest::matchesGolden;

namespace {

class ObjectTree : public ksmtest::CatalogueSessionTest
{
protected:
    void SetUp() override
    {
        CatalogueSessionTest::SetUp();
        ModuleHelper::getInstance()->loadModules();
        // The last status pass is shared by the process: start from this catalogue's, where
        // nobody has been online, whichever test ran before.
        ObjectsTreeModel().updateStatus();
    }

    static void clients()
    {
        exec("INSERT INTO client_groups (id, name, description) VALUES (5, 'Servers', 'rack')");
        exec("INSERT INTO clients (client_id, hostname, hwid, group_id, description) VALUES "
             "(10, 'alpha-ws', 'hw-A1', 1, 'Accounting'), (11, 'Beta-db', 'hw-12', 5, 'database'), "
             "(12, 'gamma', 'x', 5, '')");
        // Listed out of alias order: a client shows its modules ordered by alias.
        exec("INSERT INTO mailion_client_list (client) VALUES (11)");
        exec("INSERT INTO filesystem_client_list (client) VALUES (11), (10)");
    }
};

} // namespace

TEST_F(ObjectTree, Shapes)
{
    const QStringList flat = {"alpha-ws", "  File system", "kestrova-media"};
    exec("INSERT INTO clients (client_id, hostname, hwid, group_id) VALUES (10, 'alpha-ws', 'hw-A1', 1)");
    exec("INSERT INTO filesystem_client_list (client) VALUES (10)");
    ObjectsTreeModel model;
    watchModel(&model);
    ObjectsTreeModel::loadData();
    model.makeTree();
    EXPECT_EQ(treeText(model), flat) << "only group 1: clients under the root, client 1 hidden";
    EXPECT_EQ(model.getLevel(model.index(0, 0)), 0);
    EXPECT_EQ(model.getLevel(model.index(0, 0, model.index(0, 0))), 1);

    exec("INSERT INTO client_groups (id, name, description) VALUES (5, 'Servers', 'rack')");
    exec("INSERT INTO clients (client_id, hostname, hwid, group_id) VALUES (11, 'Beta-db', 'hw-12', 5)");
    exec("INSERT INTO mailion_client_list (client) VALUES (11)");
    exec("INSERT INTO filesystem_client_list (client) VALUES (11)");
    ObjectsTreeModel::loadData();
    model.makeTree();
    EXPECT_TRUE(matchesGolden(model, "objects-load"));
    const QModelIndex group = model.index(1, 0);
    const QModelIndex client = model.index(0, 0, group);
    EXPECT_EQ(model.getType(group), 1);
    EXPECT_EQ(model.getId(group), 5);
    EXPECT_EQ(model.getText(group, 2), "rack");
    EXPECT_EQ(model.getType(client), 2);
    EXPECT_EQ(model.getId(client), 11);
    EXPECT_EQ(model.getText(client, 1), "hw-12");
    EXPECT_EQ(model.getTextOfParent(client, 0), "Servers");
    EXPECT_EQ(model.getType(model.index(0, 0, client)), 0);
    EXPECT_EQ(model.getId(model.index(0, 0, client)), 11);
    // The base's defaults on a tree without choices.
    EXPECT_FALSE(model.hasChosenElement());
    EXPECT_TRUE(model.getChosenDataPath().isEmpty());
    EXPECT_FALSE(model.data(client, Qt::UserRole + 4).isValid()) << "col3 carries nothing";
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole), QVariant("Col0#"));
    EXPECT_FALSE(model.headerData(0, Qt::Vertical, Qt::DisplayRole).isValid());
}

TEST_F(ObjectTree, Filters)
{
    clients();
    ObjectsTreeModel::loadData();
    const struct
    {
        QString filter;
        QStringList clients;
    } cases[] = {
        {"", {"alpha-ws", "kestrova-media", "Beta-db", "gamma"}},
        {"ALPHA", {"alpha-ws"}},
        {"12", {"Beta-db", "gamma"}}, // Beta-db by hardware id, gamma by its id
        {"DATA", {"Beta-db"}},
        {"zzz", {}},
    };
    ObjectsTreeModel model;
    watchModel(&model);
    QStringList states;
    for (const auto& c : cases) {
        model.makeTree(c.filter);
        states << QStringLiteral("filter \"%1\":").arg(c.filter) << treeText(model, TreeText::Full);
        QStringList shown;
        ASSERT_EQ(model.rowCount(), 2) << "groups stay whatever the filter";
        for (int g = 0; g < 2; ++g)
            for (int r = 0; r < model.rowCount(model.index(g, 0)); ++r)
                shown << model.getText(model.index(r, 0, model.index(g, 0)), 0);
        EXPECT_EQ(shown, c.clients) << c.filter.toStdString();
    }
    EXPECT_TRUE(ksmtest::matchesReference(KSM_TEST_SOURCE_DIR "/golden/objects-filters.txt", states));
}

TEST_F(ObjectTree, StatusAcrossTheAliveTimeout)
{
    const quint32 timeout = Authorizer::getInstance()->clientTimeout();
    clients();
    exec(QStringLiteral("UPDATE clients SET last_online = now() - interval '%1 seconds' WHERE client_id = 10")
             .arg(timeout - 5));
    exec(QStringLiteral("UPDATE clients SET last_online = now() - interval '%1 seconds' WHERE client_id = 11")
             .arg(timeout + 5));
    ObjectsTreeModel::loadData();
    ObjectsTreeModel model;
    watchModel(&model);
    model.makeTree();
    QSignalSpy finished(&model, &ObjectsTreeModel::updateStatusFinished);
    model.updateStatus();
    EXPECT_EQ(finished.size(), 1);
    // alpha-ws within the timeout, Beta-db beyond it, the others never seen.
    EXPECT_EQ(treeText(model, TreeText::NamesAndStatus),
              (QStringList{"Default [0]", "  alpha-ws [1]", "    File system [0]", "  kestrova-media [0]",
                           "Servers [0]", "  Beta-db [0]", "    File system [0]", "    Mailion [0]",
                           "  gamma [0]"}));
    // Module nodes take the status their client had when they were built.
    model.makeTree();
    EXPECT_EQ(treeText(model, TreeText::NamesAndStatus).mid(1, 2),
              (QStringList{"  alpha-ws [1]", "    File system [1]"}));
}

TEST_F(ObjectTree, FacadeUpdateGivesUpWhileTheSessionMutexIsHeld)
{
    clients();
    TreeModel facade(nullptr);
    auto* model = qobject_cast<ObjectsTreeModel*>(facade.getObjectModel());
    ASSERT_TRUE(model);
    watchModel(model);
    EXPECT_EQ(facade.getTreeType(), TreeModel::ObjectTree);
    QSignalSpy loaded(&facade, &TreeModel::modelIsLoaded);
    QSignalSpy notLoaded(&facade, &TreeModel::modelIsNotLoaded);

    facade.updateModel();
    ASSERT_TRUE(loaded.wait(60000));
    model->makeTree();
    EXPECT_EQ(model->rowCount(), 2);

    exec("INSERT INTO clients (client_id, hostname, hwid, group_id) VALUES (20, 'delta', 'hw-D', 5)");
    {
        std::lock_guard<std::mutex> held(Authorizer::getInstance()->getDbMutex());
        facade.updateModel();
        facade.waitForWork(); // the worker gives up at once, with the mutex still held here
    }
    ASSERT_TRUE(notLoaded.wait(60000));
    EXPECT_EQ(loaded.size(), 1);
    model->makeTree(QStringLiteral("delta"));
    EXPECT_EQ(model->rowCount(model->index(1, 0)), 0) << "nothing was read";

    facade.updateModel();
    ASSERT_TRUE(loaded.wait(60000));
    model->makeTree(QStringLiteral("delta"));
    EXPECT_EQ(model->rowCount(model->index(1, 0)), 1);

    // A status pass on a worker reaches the cells on this thread.
    exec("UPDATE clients SET last_online = now() WHERE client_id = 20");
    QSignalSpy finished(model, &ObjectsTreeModel::updateStatusFinished);
    facade.updateStatus();
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_EQ(model->getStatus(model->index(0, 0, model->index(1, 0))), 1);
    model->makeTree();
    EXPECT_TRUE(matchesGolden(*model, "objects-refresh"));
}
