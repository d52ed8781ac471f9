// The test mode's option scan: which arguments it takes, with which values, and what it leaves.
#include "authorizer.h"
#include "guiconfig.h"
#include "maintest.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

struct OptionCase
{
    QStringList args;
    QStringList left;
    QString host;
    bool clear;
    bool fill;
    QString password;
};

// The authorizer reads its idle settings from the settings object, as in the program.
class MainTestOptions : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { GuiConfig::init(GuiConfig::ksm); }
};

} // namespace

TEST_F(MainTestOptions, RecognisedOptionsAreAppliedAndRemovedInListOrder)
{
    const QList<OptionCase> cases{
        // A valued option given last is removed without effect.
        {{"kstest", "host"}, {"kstest"}, "", false, false, ""},
        {{"fill", "kstest", "-host", "h1.example", "clear"}, {"kstest"}, "h1.example", true, true, ""},
        // "--password" is a window-mode spelling only; the word after it is not a value.
        {{"kstest", "--password", "word"}, {"kstest", "--password", "word"}, "", false, false, ""},
        {{"-kstest", "-p", "s3cret", "host", "a", "-host", "b"}, {"-kstest"}, "b", false, false, "s3cret"},
        {{"password", "-clear", "kstest"}, {"kstest"}, "", false, false, "-clear"},
        {{"x", "-password", "pw", "-fill", "y"}, {"x", "y"}, "", false, true, "pw"},
        // Matching is exact: capitals and blanks are not options.
        {{"kstest", "HOST", "h", "clear "}, {"kstest", "HOST", "h", "clear "}, "", false, false, ""},
    };
    for (const OptionCase& c : cases) {
        MainTest* runner = MainTest::getInstance();
        runner->resetState();
        Authorizer::getInstance()->setDevPassword(QString());
        QStringList args = c.args;
        runner->analyseParameters(args);
        const std::string name = c.args.join(' ').toStdString();
        EXPECT_EQ(args, c.left) << name;
        EXPECT_EQ(runner->host(), c.host) << name;
        EXPECT_EQ(runner->isClear(), c.clear) << name;
        EXPECT_EQ(runner->isFill(), c.fill) << name;
        EXPECT_EQ(Authorizer::getInstance()->getDevPassword(), c.password) << name;
    }
}

TEST_F(MainTestOptions, PathSwitchesToTheInstalledListUnderTheInstallationRoot)
{
    MainTest* runner = MainTest::getInstance();
    runner->resetState();
    QStringList args{"kstest", "path"};
    runner->analyseParameters(args);
    EXPECT_FALSE(runner->runAllTests());
    const QString expected = qEnvironmentVariable("KESTROVA_ROOT") + "/rc/tests/testlists.json";
    EXPECT_NE(runner->testsReport().find("Test list \"" + expected.toStdString() + "\" cannot be opened"),
              std::string::npos);
}
