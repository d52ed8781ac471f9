// The mail trees through request 303 of the substitute server: one fixture per mail system,
// ticks at every depth, golden trees and selection files, and the replies that must leave a tree
// empty. Qt's model checker watches every tree and every proxy of the chosen rows.
#include "catalogue_fixture.h"
#include "catalogue_session.h"
#include "guiconfig.h"
#include "mailiontreemodel.h"
#include "mailproxytreemodel.h"
#include "notifier.h"
#include "reference_file.h"
#include "ruposttreemodel.h"
#include "sim_server_fixture.h"
#include "test_paths.h"
#include "tree_models.h"
#include "treemodel.h"
#include "workmailtreemodel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <functional>

using ksmtest::matchesReference;
using ksmtest::treeText;
using ksmtest::TreeText;
using ksmtest::watchModel;

namespace {

const QString SEP = QStringLiteral(":PWD_SEPARATE:");
const QString PW = QStringLiteral("trees-pass");

QJsonObject fixture(const QString& system)
{
    QFile file(QStringLiteral(KSM_TEST_SOURCE_DIR "/fixtures/%1.json").arg(system));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << system.toStdString();
    return QJsonDocument::fromJson(file.readAll()).object();
}

// A reference file of this test: golden/<name>.
QString golden(const QString& name)
{
    return QStringLiteral(KSM_TEST_SOURCE_DIR "/golden/%1").arg(name);
}

// The index of the first row whose column-0 text is `text`, searched depth first.
QModelIndex find(const QAbstractItemModel& model, const QString& text, const QModelIndex& parent = {})
{
    for (int r = 0; r < model.rowCount(parent); ++r) {
        const QModelIndex i = model.index(r, 0, parent);
        if (static_cast<const AbstractTreeModel&>(model).getText(i, 0) == text)
            return i;
        const QModelIndex below = find(model, text, i);
        if (below.isValid())
            return below;
    }
    return {};
}

using Getter = std::function<QAbstractItemModel*(TreeModel&, int)>;

struct MailSystem
{
    QString name;
    Getter getter;
    QStringList tree;
    QStringList ticks; // rows ticked for the golden selection file
};

const QList<MailSystem>& systems()
{
    static const QList<MailSystem> all = {
        {"mailion",
         [](TreeModel& f, int id) { return f.getMailionModel(id); },
         {"anna@kestrova.example [0]", "  INBOX [0]", "    INBOX/Projects [0]",
          "      INBOX/Projects/2026 [0]", "        Letter [0]", "    Letter [0]",
          "boris@kestrova.example [0]", "  Sent [0]"},
         {"INBOX/Projects/2026", "Sent"}},
        {"rupost",
         [](TreeModel& f, int id) { return f.getRupostModel(id); },
         {"ivan [0]", "  ivan-store [0]", "    INBOX [0]", "      INBOX/Clients [0]",
          "        INBOX/Clients/North [0]", "    Sent [0]", "no data [0]", "Sogo [0]"},
         {"INBOX/Clients", "Sogo"}},
        {"workmail",
         [](TreeModel& f, int id) { return f.getWorkmailModel(id); },
         {"maria [0]", "  Inbox [0]", "    Hello.eml [0]", "  Inbox/Projects/2026/Q4 [0]",
          "    Budget.eml [0]", "    Review.eml [0]", "maria [0]", "  Inbox/Tickets/Open/Urgent [0]",
          "    Ticket-1.eml [0]"},
         {"Budget.eml", "Inbox/Tickets/Open/Urgent"}},
    };
    return all;
}

class MailTrees : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KSM_REQUIRE_FIXTURE(ksmtest::useSimServer(), "sim_server", "the substitute server is not running");
        ksmtest::initSettingsOnce();
        // The reply script is shared by the whole run: a user of this process and test alone.
        mUser = QStringLiteral("trees%1x%2").arg(QCoreApplication::applicationPid()).arg(++sCounter);
        AuthData auth;
        auth.host = QStringLiteral("127.0.0.1");
        auth.username = mUser;
        auth.password = PW;
        auth.role_flags = KSGUI::SuperUser | KSGUI::User;
        auth.auth_ok = true;
        KSGUI::SessionState::instance().setAuth(auth);
    }

    int recordId() const { return int(QCoreApplication::applicationPid() % 100000) * 100 + sCounter; }

    // Scripts the 303 reply to exactly this test's request for its record.
    void script(const QString& keyword, const QJsonObject& payload = {}) const
    {
        ksmtest::addScriptedReply(QStringLiteral("GET ENTITIES DESC RECORD ID:") + mUser + SEP + PW + SEP +
                                      QString::number(recordId()),
                                  keyword, payload);
    }

    void scriptTree(const QString& system) const
    {
        script(QStringLiteral("SEND ENTITIES DESC"), {{"type", "tree"}, {"value", fixture(system)}});
    }

    QString mUser;
    static int sCounter;
};

int MailTrees::sCounter = 0;

} // namespace

TEST_F(MailTrees, EachSystemOpensAsATree)
{
    for (const MailSystem& s : systems()) {
        ++sCounter;
        scriptTree(s.name);
        TreeModel facade(nullptr);
        QAbstractItemModel* model = s.getter(facade, recordId());
        ASSERT_TRUE(model) << s.name.toStdString();
        watchModel(model);
        EXPECT_EQ(treeText(*model, TreeText::NamesAndStatus), s.tree) << s.name.toStdString();
        EXPECT_TRUE(matchesReference(golden(s.name + "-tree.txt"), treeText(*model, TreeText::Full)));
        EXPECT_FALSE(facade.hasChosenElement());
        EXPECT_EQ(facade.getChosenDataPath(), GuiConfig::getInstance()->configFolder() + "tmp/")
            << "no file before the first collect";
    }
    // Record 0 asks nothing. The server's log is shared with the tests running beside this one:
    // only this test's user's lines count.
    const auto mine = [this] { return ksmtest::requestLogLines().filter(mUser).size(); };
    const int before = mine();
    TreeModel facade(nullptr);
    EXPECT_EQ(facade.getMailionModel(0)->rowCount(), 0);
    EXPECT_EQ(mine(), before);
}

TEST_F(MailTrees, VisibleColumnsAndCells)
{
    scriptTree("mailion");
    MailionTreeModel mailion(recordId());
    watchModel(&mailion);
    const QModelIndex letter = find(mailion, "Letter");
    EXPECT_EQ(mailion.getText(letter, 1), "boss@kestrova.example");
    EXPECT_EQ(mailion.getText(letter, 3), "Plan for 2026");
    EXPECT_EQ(mailion.getTextOfParent(letter, 0), "INBOX/Projects/2026");
    EXPECT_TRUE(mailion.data(letter, Qt::UserRole + 4).isValid());
    EXPECT_FALSE(mailion.data(letter, Qt::UserRole + 5).isValid()) << "cell 4 is kept, not shown";

    // Only the text "true" marks a restorable entity; the server's trees carry texts alone.
    MailionTreeModel direct(0);
    watchModel(&direct);
    direct.readReply(R"({"entity_type": "user", "is_granular_restorable": true,
                         "attributes": [{"attribute_name": "emails", "values": ["x@y"]}]})");
    EXPECT_EQ(direct.rowCount(), 0);
    direct.readReply(R"({"entity_type": "user", "is_granular_restorable": "true",
                         "attributes": [{"attribute_name": "emails", "values": []}]})");
    ASSERT_EQ(direct.rowCount(), 1);
    EXPECT_EQ(direct.getText(direct.index(0, 0), 0), QString());

    ++sCounter;
    scriptTree("rupost");
    RupostTreeModel rupost(recordId());
    watchModel(&rupost);
    EXPECT_EQ(rupost.getText(find(rupost, "ivan"), 1), "sales");
    EXPECT_EQ(rupost.getText(find(rupost, "no data"), 1), "no data") << "a user without group_name";
    EXPECT_FALSE(rupost.data(find(rupost, "ivan"), Qt::UserRole + 3).isValid());
}

// Ticks reach every level below a row; ancestors follow their children.
TEST_F(MailTrees, TicksAtFourLevels)
{
    scriptTree("mailion");
    MailionTreeModel model(recordId());
    watchModel(&model);
    const struct
    {
        QString row;
        QStringList expected;
    } steps[] = {
        {"anna@kestrova.example",
         {"anna@kestrova.example [2]", "  INBOX [2]", "    INBOX/Projects [2]",
          "      INBOX/Projects/2026 [2]", "        Letter [2]", "    Letter [2]",
          "boris@kestrova.example [0]", "  Sent [0]"}},
        {"INBOX/Projects/2026",
         {"anna@kestrova.example [1]", "  INBOX [1]", "    INBOX/Projects [0]",
          "      INBOX/Projects/2026 [0]", "        Letter [0]", "    Letter [2]",
          "boris@kestrova.example [0]", "  Sent [0]"}},
        {"anna@kestrova.example", // partly chosen becomes fully chosen
         {"anna@kestrova.example [2]", "  INBOX [2]", "    INBOX/Projects [2]",
          "      INBOX/Projects/2026 [2]", "        Letter [2]", "    Letter [2]",
          "boris@kestrova.example [0]", "  Sent [0]"}},
        {"anna@kestrova.example",
         {"anna@kestrova.example [0]", "  INBOX [0]", "    INBOX/Projects [0]",
          "      INBOX/Projects/2026 [0]", "        Letter [0]", "    Letter [0]",
          "boris@kestrova.example [0]", "  Sent [0]"}},
        {"Sent",
         {"anna@kestrova.example [0]", "  INBOX [0]", "    INBOX/Projects [0]",
          "      INBOX/Projects/2026 [0]", "        Letter [0]", "    Letter [0]",
          "boris@kestrova.example [2]", "  Sent [2]"}},
    };
    QSignalSpy finished(&model, &MailTreeModel::updateFinished);
    EXPECT_FALSE(model.hasChosenElement());
    for (const auto& step : steps) {
        model.updateStatus(find(model, step.row));
        EXPECT_EQ(treeText(model, TreeText::NamesAndStatus), step.expected) << step.row.toStdString();
    }
    EXPECT_EQ(finished.size(), 5);
    EXPECT_TRUE(model.hasChosenElement());
    EXPECT_EQ(model.getStatus(QModelIndex()), 0) << "an invalid index has no cell";

    MailProxyTreeModel proxy(MailionTreeModel::staticMetaObject, false);
    watchModel(&proxy);
    proxy.setSourceModel(&model);
    ASSERT_EQ(proxy.rowCount(), 1) << "only boris leads to a chosen row";
    EXPECT_EQ(proxy.rowCount(proxy.index(0, 0)), 1);

    model.resetStatuses();
    EXPECT_FALSE(model.hasChosenElement());
}

TEST_F(MailTrees, GoldenSelectionFiles)
{
    for (const MailSystem& s : systems()) {
        ++sCounter;
        scriptTree(s.name);
        TreeModel facade(nullptr);
        auto* model = qobject_cast<MailTreeModel*>(s.getter(facade, recordId()));
        ASSERT_TRUE(model);
        watchModel(model);
        for (const QString& row : s.ticks)
            facade.updateStatus(find(*model, row));
        QSignalSpy collected(model, &MailTreeModel::reactToCollectedData);
        facade.collectChosenData();
        ASSERT_TRUE(collected.wait(60000)) << s.name.toStdString();
        // The restore summary: the chosen rows and their ancestors.
        QAbstractItemModel* chosen = facade.getMailProxyModel();
        ASSERT_TRUE(chosen);
        watchModel(chosen);
        EXPECT_TRUE(matchesReference(golden(s.name + "-chosen.txt"), treeText(*chosen, TreeText::Full)));
        const QString path = collected.at(0).at(0).toString();
        EXPECT_EQ(path, facade.getChosenDataPath());
        EXPECT_TRUE(QFileInfo(path).fileName().startsWith("granular-restore-" + s.name + "-chosendata-"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(matchesReference(golden(s.name + ".json"), file.readAll()));

        // Nothing chosen: an empty object.
        facade.resetStatuses();
        QSignalSpy again(model, &MailTreeModel::reactToCollectedData);
        facade.collectChosenData();
        ASSERT_TRUE(again.wait(60000));
        QFile empty(again.at(0).at(0).toString());
        ASSERT_TRUE(empty.open(QIODevice::ReadOnly));
        EXPECT_EQ(QJsonDocument::fromJson(empty.readAll()).object(), QJsonObject());
    }
}

TEST_F(MailTrees, UnwritableFolderEmitsNoPath)
{
    scriptTree("workmail");
    WorkmailTreeModel model(recordId());
    watchModel(&model);
    model.updateStatus(find(model, "Budget.eml"));
    const QString folder = MailTreeModel::chosenDataFolder();
    QDir(folder).removeRecursively();
    QDir().mkpath(QFileInfo(folder.chopped(1)).path());
    {
        QFile blocker(folder.chopped(1)); // a file where the folder should be
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    QSignalSpy warnings(Notifier::getInstance(), &Notifier::hasWarning);
    QSignalSpy finished(&model, &MailTreeModel::collectDataFinished);
    model.collectChosenData();
    QFile::remove(folder.chopped(1));
    EXPECT_EQ(finished.size(), 0);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(warnings.at(0).at(0).toString(), "Can`t collect chosen data");
    const QString details = warnings.at(0).at(1).toString();
    EXPECT_TRUE(details.contains(folder + "granular-restore-workmail-chosendata-")) << details.toStdString();
    EXPECT_FALSE(details.endsWith(": ")) << "the system's error text follows";
    EXPECT_EQ(model.getChosenDataPath(), folder) << "no file name was taken";
}

TEST_F(MailTrees, RepliesThatAreNoTreeLeaveItEmpty)
{
    const struct
    {
        const char* what;
        QString keyword;
        QJsonObject payload;
    } cases[] = {
        {"broken frame", "SEND ENTITIES DESC", {{"type", "raw"}, {"value", "0000zz"}}},
        {"error keyword", "NO SUCH ENTITIES DESC IN THIS MEDIA:gone", {}},
        {"wrong record", "WRONG RECORD ID:1", {}},
        {"a text, not a tree", "SEND ENTITIES DESC", {{"type", "text"}, {"value", "hello"}}},
    };
    for (const auto& c : cases) {
        ++sCounter;
        script(c.keyword, c.payload);
        QSignalSpy warnings(Notifier::getInstance(), &Notifier::hasWarning);
        TreeModel facade(nullptr);
        QAbstractItemModel* model = facade.getRupostModel(recordId());
        watchModel(model);
        EXPECT_EQ(model->rowCount(), 0) << c.what;
        EXPECT_EQ(warnings.size(), 1) << c.what;
    }
}

// The built-in answer that the demo relies on: a mail record of the server's own catalogue.
TEST_F(MailTrees, BuiltInAnswerServesMailRecords)
{
    const ksmtest::CatalogueParams p = ksmtest::catalogueParams();
    QSqlDatabase db =
        ksmtest::openDatabase(ksmtest::simServerParams().dbName, QStringLiteral("trees_server_db"));
    ASSERT_TRUE(db.isOpen());
    int id = 0;
    {
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("INSERT INTO repository (client_hostname, client_hwid, resource_type) "
                           "VALUES ('mail-host', 'hw-mail', 6) RETURNING record_id"))
            << q.lastError().text().toStdString();
        ASSERT_TRUE(q.next());
        id = q.value(0).toInt();
    }
    TreeModel facade(nullptr);
    QAbstractItemModel* workmail = facade.getWorkmailModel(id);
    watchModel(workmail);
    EXPECT_EQ(treeText(*workmail, TreeText::NamesAndStatus), systems().at(2).tree);
    QSignalSpy warnings(Notifier::getInstance(), &Notifier::hasWarning);
    EXPECT_EQ(facade.getMailionModel(id + 100000)->rowCount(), 0) << "no such record";
    EXPECT_EQ(warnings.size(), 1);
    (void)p;
}
