// The run and its report, byte for byte: classes in list order, a class that is not built, and a
// universal scenario whose test list names something that must not run.
#include "ksdbenum.h"
#include "maintest.h"
#include "session.h"
#include "test_paths.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

const std::string head = "####################################################\n"
                         "########### TESTS DEBUGGING STARTED ################\n\n";
const std::string line = "----------------------------------------------------\n";
const std::string tail = "\n########### TESTS DEBUGGING ENDED ##################\n"
                         "####################################################\n";

class Report : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KSGUI::SessionState::instance().authRef().auth_ok = true;
        KSGUI::SessionState::instance().authRef().username = "tester";
        KSGUI::SessionState::instance().authRef().role_flags = KSGUI::SuperUser;
    }
    void TearDown() override
    {
        KSGUI::SessionState::instance().authRef().auth_ok = false;
        KSGUI::SessionState::instance().authRef().username.clear();
        KSGUI::SessionState::instance().authRef().role_flags = 0;
    }

    bool run(const QByteArray& json)
    {
        const QString path = ksmtest::tempDir() + "/report-list.json";
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(json);
        file.close();
        runner->resetState();
        runner->setTestListPath(path);
        return runner->runAllTests();
    }

    MainTest* runner = MainTest::getInstance();
};

QByteArray universal(const QByteArray& functions)
{
    return R"({"classname":"UniversalTest","enabled":1,"slots":[{"slotname":"operateUniversalTest",
              "testsnumber":null,"tests":[{"functions":[)" +
           functions + "]}]}]}";
}

} // namespace

TEST_F(Report, EveryClassPassedGivesOk)
{
    EXPECT_TRUE(run(R"([{"classname":"UniversalTest","enabled":1}])"));
    EXPECT_EQ(runner->testsReport(), head + "----------- Total tests result: OK! ----------------\n\n" +
                                         line + "###### Test : UniversalTest is completed: OK! \n" + line +
                                         tail);
}

TEST_F(Report, ClassesRunInListOrderAndAnyFailureGivesNok)
{
    // KSCommonTest exists as a class but is no scenario; QString is a registered type of another
    // kind. Both runs of UniversalTest use the later entry's slots, which hold no test.
    EXPECT_FALSE(run("[" + universal(R"({"functionname":"AddReport"})") +
                     R"(,{"classname":"KSCommonTest","enabled":1},{"classname":"QString","enabled":1},
                         {"classname":"UniversalTest","enabled":1,"slots":[{"slotname":"operateUniversalTest"}]}])"));
    EXPECT_EQ(runner->testsReport(), head + "----------- Total tests result: NOK ----------------\n\n" +
                                         line + "###### Test : UniversalTest is completed: OK! \n" + line +
                                         "###### Test : KSCommonTest is incompleted: NOK \n" + line +
                                         "###### Test : QString is incompleted: NOK \n" + line +
                                         "###### Test : UniversalTest is completed: OK! \n" + line + tail);
}

TEST_F(Report, UniversalScenarioRunsOnlyCatalogueCommandsOfTheTable)
{
    // Probes behind the backup deletion (0, where an unknown name would land) and AddReport.
    QList<QPair<int, QVariantList>> calls;
    auto probe = [&calls](int command) {
        return [&calls, command](QList<QVariant> args) -> QVariant {
            calls.append({command, args});
            return 17;
        };
    };
    const KSDbEnum::Handler deletion = KSDbEnum::swapHandler(KSDbEnum::RemoveArchiveByRecordId, probe(0));
    const KSDbEnum::Handler addReport =
        KSDbEnum::swapHandler(KSDbEnum::AddReport, probe(KSDbEnum::AddReport));

    EXPECT_TRUE(run("[" + universal(R"({"functionname":"addReport","parameters":["r",1]})") + "]"));
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls.first().first, int(KSDbEnum::AddReport));
    EXPECT_EQ(calls.first().second, (QVariantList{"r", 1.0}));

    // Unknown names and server commands fail before anything runs.
    calls.clear();
    for (const char* name : {"AddReport", "executeRule", "createUrgentBackup", ""})
        EXPECT_FALSE(run("[" + universal(QByteArray(R"({"functionname":")") + name + R"("})") + "]")) << name;
    EXPECT_TRUE(calls.isEmpty());

    // Without a session nothing runs either.
    KSGUI::SessionState::instance().authRef().auth_ok = false;
    EXPECT_FALSE(run("[" + universal(R"({"functionname":"addReport","parameters":["r",1]})") + "]"));
    EXPECT_TRUE(calls.isEmpty());

    KSDbEnum::swapHandler(KSDbEnum::RemoveArchiveByRecordId, deletion);
    KSDbEnum::swapHandler(KSDbEnum::AddReport, addReport);
}

TEST_F(Report, ARefusedListIsNamedInTheReport)
{
    EXPECT_FALSE(run(R"([{"classname":"UniversalTest","enabled":1},"x"])"));
    EXPECT_EQ(runner->testsReport(), head + "----------- Total tests result: NOK ----------------\n\n" +
                                         "Test list \"" +
                                         (ksmtest::tempDir() + "/report-list.json").toStdString() +
                                         "\" entry [1] is not an object\n\n" + line + tail);
}
