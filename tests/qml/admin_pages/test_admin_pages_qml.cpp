// Qt Quick Test of the administration pages: a real session logged in through the substitute
// server, the real command catalogue, table model and SQL resources. The catalogue is shared
// with other tests, so the documents name their rows with this process's id and a side
// connection (Catalogue) reads and seeds rows directly.
#include "model.h"
#include "page_test_driver.h"
#include "session.h"
#include "test_translations.h"
#include "treemodel.h"

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>

namespace {

class Catalogue : public ksmtest::PageTestDriver
{
    Q_OBJECT
public slots:
    // The session's role flags: pages read them when they are made.
    int roleFlags() const { return KSGUI::SessionState::instance().auth().role_flags; }
    void setRoleFlags(int flags) { KSGUI::SessionState::instance().authRef().role_flags = uint8_t(flags); }
    // The catalogue super user's name as the server handed it out: another name makes the
    // session's own user an ordinary one, its grants unchanged.
    QString superUserName() const { return KSGUI::SessionState::instance().auth().super_user_name; }
    void setSuperUserName(const QString& name) { KSGUI::SessionState::instance().authRef().super_user_name = name; }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Catalogue catalogue;
    ksmtest::Translations translations;
    return catalogue.exec(argc, argv, "admin_pages", QUICK_TEST_SOURCE_DIR, QStringLiteral("Catalogue"),
                          [&translations](QQmlEngine* engine, QQmlContext* ctx) {
                              ctx->setContextProperty(QStringLiteral("Translations"), &translations);
                              ctx->setContextProperty(QStringLiteral("Model"), new Model(engine));
                              ctx->setContextProperty(QStringLiteral("TreeModel"), new TreeModel(engine));
                          });
}

#include "test_admin_pages_qml.moc"
