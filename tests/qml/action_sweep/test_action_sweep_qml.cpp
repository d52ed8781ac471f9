// Qt Quick Test of every action of every page: the program's root document with the context the
// program gives it, a substitute server and demo catalogue of the test's own, and the demo's
// users made as run-demo makes them, their names ending in this run's process id (roles belong
// to the catalogue's cluster, which the tests share).
#include "dashboarddatawatcher.h"
#include "demo_users.h"
#include "page_test_driver.h"
#include "session_context.h"

#include <QApplication>
#include <QCoreApplication>

#include <ctime>

namespace {

class Sweep : public ksmtest::PageTestDriver
{
    Q_OBJECT
public:
    Sweep() : PageTestDriver(Server::Private, 0, Login::ByDocument) {}

public slots:
    // The demo's users; the first failure's text, or an empty text.
    QString makeDemoUsers() { return demo::createDemoUsers(QStringLiteral("demo"), suffix()); }
    // The processor seconds this process has used so far, which the sweep's log lines carry so
    // that what each page costs can be read from a run's log.
    double cpuSeconds() const { return double(std::clock()) / CLOCKS_PER_SEC; }

protected:
    void finish() override
    {
        DashboardDataWatcher::getInstance()->stop();
        for (const demo::DemoUser& u : demo::demoUsers(suffix()))
            run(QStringLiteral("DO $$ BEGIN IF EXISTS (SELECT FROM pg_roles WHERE rolname = '%1') THEN "
                               "DROP OWNED BY %1; DROP ROLE %1; END IF; END $$")
                    .arg(u.name));
    }

private:
    static QString suffix() { return QString::number(QCoreApplication::applicationPid()); }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Sweep sweep;
    return sweep.exec(argc, argv, "action_sweep", QUICK_TEST_SOURCE_DIR, QStringLiteral("Catalogue"),
                      ksmtest::publishSessionObjects);
}

#include "test_action_sweep_qml.moc"
