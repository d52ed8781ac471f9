// Values that QML pages place into statements of the session's catalogue.
#include "authorizer.h"
#include "sqlbuilders.h"

#include <exception>

QString Authorizer::withSqlValue(QString statement, QString value) const
{
    try {
        return statement.replace(QStringLiteral("%1"), KSGUI::sqlQuoted(value));
    } catch (const std::exception&) {
        return QString();
    }
}

QString Authorizer::sqlQuoted(QString value) const
{
    try {
        return KSGUI::sqlQuoted(value);
    } catch (const std::exception&) {
        return QString();
    }
}

QString Authorizer::sqlLikeQuoted(QString value, bool contains) const
{
    try {
        const QString wildcard = contains ? QStringLiteral("%") : QString();
        return QLatin1Char('\'') + wildcard + KSGUI::sqlLikeEscaped(value) + wildcard + QLatin1Char('\'');
    } catch (const std::exception&) {
        return QString();
    }
}
