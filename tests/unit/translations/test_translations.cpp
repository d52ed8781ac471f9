// The Russian translation (KSM_TRANSLATION, a .qm) answers the texts exactly as the program asks
// for them: through the real translator, with the escapes and line breaks the code writes. Its
// source (KSM_TS, the .ts) names each thing with one word throughout.

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QXmlStreamReader>

#include <ostream>
#include <vector>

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

// One thing keeps one Russian name on every page: a text naming it in English names it with the
// word the other pages use (a list's "полоса" beside its form's "пропускная способность" read as
// two settings).
struct Term
{
    const char* english;
    const char* russian;
};

void PrintTo(const Term& t, std::ostream* os)
{
    *os << t.english << " -> " << t.russian;
}

const Term terms[] = {
    // A bandwidth window's two rates read under the title naming the bandwidth.
    {"^(?!(Backup|Restore) bandwidth$).*bandwidth", "пропускн"},
    {"\\btasks?\\b", "задани"},
    {"\\bhost ?names?\\b", "узл|узел"},
    {"\\bpool groups?", "групп\\w* пулов"},
    {"work windows?", "рабоч\\w* ок"},
    {"strateg", "стратеги"},
    {"super ?user", "суперпользовател"},
    {"media servers?", "медиасервер"},
    {"\\bclient groups?", "групп\\w* клиент"},
    {"remote replica", "удалённ\\w* репликац"},
};

struct Message
{
    QString context, source;
    QStringList translations;
};

// The messages of a .ts file with their translations (each plural form as one); `error` says
// where the file could not be read.
std::vector<Message> messagesOf(const QString& path, QString& error)
{
    std::vector<Message> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return out;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            out.push_back({context, {}, {}});
        } else if (xml.name() == QLatin1String("source") && !out.empty()) {
            out.back().source = xml.readElementText(QXmlStreamReader::SkipChildElements);
        } else if (xml.name() == QLatin1String("translation") && !out.empty()) {
            // A plural's forms each stand alone.
            QStringList forms{QString()};
            while (!(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == QLatin1String("translation"))
                   && !xml.atEnd()) {
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    forms << xml.readElementText(QXmlStreamReader::SkipChildElements);
                else if (xml.isCharacters())
                    forms.first() += xml.text();
            }
            for (const QString& f : forms)
                if (!f.trimmed().isEmpty())
                    out.back().translations << f;
        }
    }
    if (xml.hasError())
        error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    return out;
}

class RussianTerm : public ::testing::TestWithParam<Term>
{
};

TEST_P(RussianTerm, IsTheSameOnEveryPage)
{
    QString error;
    const auto messages = messagesOf(qEnvironmentVariable("KSM_TS"), error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_FALSE(messages.empty()) << "no messages in KSM_TS";
    const auto options = QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;
    const QRegularExpression english(QString::fromUtf8(GetParam().english), options);
    const QRegularExpression russian(QString::fromUtf8(GetParam().russian), options);
    for (const Message& m : messages) {
        if (!m.source.contains(english))
            continue;
        for (const QString& t : m.translations)
            EXPECT_TRUE(t.contains(russian)) << m.context.toStdString() << ": \"" << m.source.toStdString() << "\" is \""
                                             << t.toStdString() << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(Each, RussianTerm, ::testing::ValuesIn(terms));

} // namespace
