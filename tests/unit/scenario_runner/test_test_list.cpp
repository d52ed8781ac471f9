// The test-list loader: which classes run, which tests each slot gets in which order, and how a
// list of the wrong shape is refused whole, naming the file and the entry.
#include "maintest.h"
#include "test_paths.h"

#include <QFile>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

class TestList : public ::testing::Test
{
protected:
    MainTest* runner = MainTest::getInstance();

    bool load(const QByteArray& json)
    {
        const QString path =
            ksmtest::tempDir() + "/list-" + QUuid::createUuid().toString(QUuid::Id128) + ".json";
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(json);
        file.close();
        runner->resetState();
        runner->setTestListPath(path);
        return runner->parseFromJSON();
    }

    // The first parameter of each test of a slot, in the order getTests gives them.
    QVariantList firstParameters(const QString& className, const QString& slotName)
    {
        QVariantList firsts;
        for (const TestSequence& test : runner->getTests(className, slotName))
            firsts << (test.empty() || test.front().parameters.isEmpty() ? QVariant()
                                                                         : test.front().parameters.first());
        return firsts;
    }

    // The class lines of the report: the loaded classes in order.
    std::string classLines()
    {
        const std::string report = runner->testsReport();
        std::string lines;
        for (size_t at = report.find("###### Test : "); at != std::string::npos;
             at = report.find("###### Test : ", at + 1))
            lines += report.substr(at + 14, report.find(" is ", at) - at - 14) + ";";
        return lines;
    }
};

QByteArray slotWithTests(const char* slotName, const char* testsnumber, int count)
{
    QByteArray tests;
    for (int i = 1; i <= count; ++i)
        tests += QByteArray(i > 1 ? "," : "") + R"({"functions":[{"functionname":"f","parameters":[)" +
                 QByteArray::number(i) + "]}]}";
    return QByteArray(R"({"slotname":")") + slotName + R"(")" + testsnumber + R"(,"tests":[)" + tests + "]}";
}

} // namespace

TEST_F(TestList, SlotTestsComeBackFromTheLastReadToTheFirst)
{
    struct Case
    {
        const char* testsnumber;
        int listed;
        QVariantList expected;
    };
    const QList<Case> cases{
        {R"(,"testsnumber":null)", 3, {3.0, 2.0, 1.0}},
        {R"(,"testsnumber":1)", 3, {1.0}},
        {R"(,"testsnumber":0)", 3, {}},
        {R"(,"testsnumber":-2)", 3, {}},
        {"", 3, {}}, // absent: none
        {R"(,"testsnumber":"2")", 3, {}},
        {R"(,"testsnumber":1.5)", 3, {}},
        // More than listed: only the listed ones, however large the number.
        {R"(,"testsnumber":4)", 2, {2.0, 1.0}},
        {R"(,"testsnumber":2000000000)", 0, {}},
        {R"(,"testsnumber":2000000000)", 1, {1.0}},
    };
    for (const Case& c : cases) {
        const QByteArray json = R"([{"classname":"A","enabled":1,"slots":[)" +
                                slotWithTests("s", c.testsnumber, c.listed) + "]}]";
        ASSERT_TRUE(load(json)) << json.toStdString();
        EXPECT_EQ(firstParameters("A", "s"), c.expected) << json.toStdString();
        EXPECT_TRUE(runner->getTests("A", "other").isEmpty());
        EXPECT_TRUE(runner->getTests("B", "s").isEmpty());
    }
}

TEST_F(TestList, OnlyWholeNonZeroNumbersEnableAClass)
{
    ASSERT_TRUE(load(R"([{"classname":"One","enabled":1},{"classname":"True","enabled":true},
                         {"classname":"Text","enabled":"1"},{"classname":"Half","enabled":0.5},
                         {"classname":"Two","enabled":2},{"classname":"Zero","enabled":0},
                         {"classname":"Absent"},{"classname":"Minus","enabled":-1},{"classname":"One","enabled":1}])"));
    EXPECT_EQ(classLines(), "One;Two;Minus;One;");
}

TEST_F(TestList, ALaterEntryOfTheSameClassReplacesItsSlotsAndEverySlotKeepsItsTests)
{
    ASSERT_TRUE(load(
        QByteArray(R"([{"classname":"A","enabled":1,"slots":[)") +
        slotWithTests("old", ",\"testsnumber\":null", 1) + R"(]},{"classname":"A","enabled":1,"slots":[)" +
        slotWithTests("s1", ",\"testsnumber\":null", 1) + "," +
        slotWithTests("s2", ",\"testsnumber\":null", 2) + R"(]},{"classname":"A","enabled":1,"slots":[]}])"));
    EXPECT_EQ(classLines(), "A;A;A;");
    EXPECT_TRUE(runner->getTests("A", "old").isEmpty());
    EXPECT_EQ(firstParameters("A", "s1"), QVariantList{1.0});
    EXPECT_EQ(firstParameters("A", "s2"), (QVariantList{2.0, 1.0}));
}

TEST_F(TestList, ParametersKeepTheirJsonKindsAndTheFirstFunctionOfANameGivesThem)
{
    ASSERT_TRUE(load(R"([{"classname":"A","enabled":1,"slots":[{"slotname":"s","testsnumber":null,"tests":[
        {"functions":[{"functionname":"auth","parameters":[5,"@hostname",true,null,[1,"x"],{"k":"v"}]},
                      {"functionname":"auth","parameters":[2]},{"functionname":"next"},
                      {"functionname":"auth","parameters":[]}]}]}]}])"));
    const QList<TestSequence> tests = runner->getTests("A", "s");
    ASSERT_EQ(tests.size(), 1);
    EXPECT_EQ(runner->getFunctionNames(tests.first()), (QStringList{"auth", "auth", "next", "auth"}));
    const QVariantList params = runner->getParams(tests.first(), "auth");
    ASSERT_EQ(params.size(), 6);
    EXPECT_EQ(params.at(0).type(), QVariant::Double);
    EXPECT_EQ(params.at(0).toDouble(), 5.0);
    EXPECT_EQ(params.at(1).toString(), MainTest::hostnameTag());
    EXPECT_EQ(params.at(2), QVariant(true));
    EXPECT_TRUE(params.at(3).isNull());
    EXPECT_EQ(params.at(4), (QVariantList{1.0, "x"}));
    EXPECT_EQ(params.at(5).toMap().value("k").toString(), "v");
    EXPECT_TRUE(runner->getParams(tests.first(), "next").isEmpty());
    EXPECT_TRUE(runner->getParams(tests.first(), "Auth").isEmpty()) << "names are case-sensitive";
}

TEST_F(TestList, AListThatIsNotWholeRunsNothingAndTheReportNamesTheFileAndTheEntry)
{
    struct Case
    {
        QByteArray json;
        QString problem;
    };
    const QList<Case> cases{
        {"", "is not JSON: illegal value at offset 0"},
        {"[{\"classname\":\"A\",", "is not JSON"},
        {R"({"classname":"A","enabled":1})", "is not an array of class entries"},
        {"[]", "holds no class entry"},
        {R"([{"classname":"A","enabled":1},7])", "entry [1] is not an object"},
        {R"([{"classname":5,"enabled":1}])", "entry [0].classname is not a text"},
        {R"([{"classname":"A","enabled":1,"slots":{}}])", "entry [0].slots is not an array"},
        {R"([{"classname":"A","enabled":1,"slots":["s"]}])", "entry [0].slots[0] is not an object"},
        {R"([{"classname":"A","enabled":1,"slots":[{"slotname":"s","tests":3}]}])",
         "entry [0].slots[0].tests is not an array"},
        {R"([{"classname":"A","enabled":1,"slots":[{"slotname":"s","testsnumber":null,"tests":[{"functions":[{"functionname":"f"},"g"]}]}]}])",
         "entry [0].slots[0].tests[0].functions[1] is not an object"},
        {R"([{"classname":"A","enabled":1,"slots":[{"slotname":"s","testsnumber":null,"tests":[{"functions":[{"functionname":"f","parameters":5}]}]}]}])",
         "entry [0].slots[0].tests[0].functions[0].parameters is not an array"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(load(c.json)) << c.json.toStdString();
        EXPECT_TRUE(runner->loadError().startsWith(c.problem)) << runner->loadError().toStdString();
        EXPECT_EQ(classLines(), "") << c.json.toStdString();
        EXPECT_TRUE(runner->getTests("A", "s").isEmpty());
        EXPECT_NE(runner->testsReport().find("----------- Total tests result: NOK"), std::string::npos);
    }
    // A disabled entry's slots are not read, so they cannot refuse the list.
    EXPECT_TRUE(load(R"([{"classname":"A","enabled":0,"slots":7},{"classname":"B","enabled":1}])"));
    EXPECT_EQ(classLines(), "B;");
}
