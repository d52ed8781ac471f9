// The Russian translation (KSM_TRANSLATION, a .qm) answers the texts exactly as the program asks
// for them: through the real translator, with the escapes and line breaks the code writes.

#include <QString>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

struct Text
{
    const char* context;
    const char* source;
    const char* russian;
};

const Text texts[] = {
    // Written "domain\\user" in QML and JS, which lupdate reads wrongly: the program asks with one
    // backslash.
    {"AdminPagesLogic", "Incorrect format of username field: use pattern 'domain\\user'",
     "Неверный формат имени пользователя: используйте вид «домен\\пользователь»"},
    {"AuthPanel", "Enter domain\\user", "Введите domain\\user"},
    // A refusal with a line break and a placeholder.
    {"ModuleHelper", "Some module parameters are hidden from the catalogue user by missing privileges:\n %1.",
     "Некоторые параметры модулей скрыты от пользователя каталога из-за недостатка прав:\n %1."},
    {"QObject", "Can't delete client's group with clients",
     "Нельзя удалить группу клиентов, в которой есть клиенты"},
    // Texts the code writes in Russian read the same.
    {"TechPanelLogic", "Следующие таблицы отсутствуют: ", "Следующие таблицы отсутствуют: "},
};

class RussianText : public ::testing::TestWithParam<Text>
{
};

TEST_P(RussianText, IsFoundForTheTextTheProgramAsks)
{
    QTranslator russian;
    ASSERT_TRUE(russian.load(qEnvironmentVariable("KSM_TRANSLATION")));
    const Text& t = GetParam();
    EXPECT_EQ(russian.translate(t.context, t.source).toStdString(), t.russian) << t.source;
}

INSTANTIATE_TEST_SUITE_P(Each, RussianText, ::testing::ValuesIn(texts));

} // namespace
