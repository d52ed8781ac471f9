#include "dberrors.h"

#include "exceptions.h"

#include <QHash>
#include <QObject>
#include <QRegularExpression>

namespace KSGUI {

namespace {

const QHash<QString, const char*>& sqlStateSentences()
{
    // The first letter of "Сreation" is the Cyrillic Es: the translation is keyed by this text.
    static const QHash<QString, const char*> table{
        {QStringLiteral("23505"),
         QT_TRANSLATE_NOOP("QObject", "Current data is presented in database already. Сreation of the "
                                      "duplicated data is forbidden.")},
        {QStringLiteral("23503"),
         QT_TRANSLATE_NOOP("QObject", "Another table refers to the data you are trying to change.")},
        // Two more that users meet, whose code alone says nothing to them.
        {QStringLiteral("22007"),
         QT_TRANSLATE_NOOP("QObject", "A date, a time or an interval is not written in a form the catalogue "
                                      "reads.")},
        {QStringLiteral("42939"),
         QT_TRANSLATE_NOOP("QObject", "The catalogue keeps this name for its own use; choose another one.")},
    };
    return table;
}

const QRegularExpression& codeExpression()
{
    static const QRegularExpression re(QStringLiteral("(?<=\\n\\()(?<code>\\d+)(?=\\)\\sQPSQL)"));
    return re;
}

const QRegularExpression& detailExpression()
{
    static const QRegularExpression re(QStringLiteral("(?<=DETAIL:\\s)(?<detail>.*)(?=\\n)"));
    return re;
}

} // namespace

QString parseDBErrorDetails(const QString& sqlErrorText)
{
    const QString code = codeExpression().match(sqlErrorText).captured(QStringLiteral("code"));
    const QString detail = detailExpression().match(sqlErrorText).captured(QStringLiteral("detail"));
    if (sqlErrorText.isEmpty() || code.isEmpty())
        return QString();
    const char* sentence = sqlStateSentences().value(code, "");
    QString text = QObject::tr("Invalid database operation. Error code: %1. \n").arg(code);
    if (*sentence)
        text += QObject::tr(sentence);
    text += QObject::tr("\nError details:");
    text += detail;
    text += QLatin1Char('\n');
    return text;
}

void throwDBException(const QString& extraMessage, const QString& sqlErrorText, const QString& queryText)
{
    const QString details = parseDBErrorDetails(sqlErrorText);
    QString text = QStringLiteral("%1 \n\n").arg(details.isEmpty() ? extraMessage : details);
    if (!sqlErrorText.isEmpty())
        text += QObject::tr("SQL query error occurred: ") + sqlErrorText + QLatin1Char('\n');
    if (!queryText.isEmpty())
        text += QObject::tr("Query was: ") + queryText + QLatin1Char('\n');
    if (!details.isEmpty())
        text += QObject::tr("Extra message: ") + extraMessage;
    throw DBException(text);
}

} // namespace KSGUI
