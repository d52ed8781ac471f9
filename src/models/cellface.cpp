#include "cellface.h"

#include "builtinnames.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJSValue>
#include <QRegularExpression>

namespace {

// The script's patterns, each anchored at the very end of the text (`\z`): a script's `$`
// does not match before a last line break. Compiled once; matching is safe on any thread.
QRegularExpression pattern(const char* text,
                           QRegularExpression::PatternOptions options = QRegularExpression::NoPatternOption)
{
    QRegularExpression re(QString::fromLatin1(text), options);
    re.optimize();
    return re;
}

const char* const yesNo[] = {QT_TRANSLATE_NOOP("CellValues", "Yes"), QT_TRANSLATE_NOOP("CellValues", "No")};

QString builtInName(const QString& text)
{
    return builtInNames().contains(text)
               ? QCoreApplication::translate("BuiltInNames", text.toUtf8().constData())
               : text;
}

QString yesNoText(bool yes)
{
    return QCoreApplication::translate("CellValues", yesNo[yes ? 0 : 1]);
}

// A date as the catalogue writes it in text, in the session's style (TimeLogic.storedDateText);
// null for any other text.
QString storedDateText(const QString& text)
{
    static const QRegularExpression stored = pattern(
        "^([0-9]{4})[.-]([0-9]{2})[.-]([0-9]{2})(?:[ T]([0-9]{2}:[0-9]{2}(?::[0-9]{2})?)(?:\\.[0-9]+)?"
        "(?:[+-][0-9]{2}(?::?[0-9]{2})?)?)?\\z");
    const QRegularExpressionMatch m = stored.match(text);
    if (!m.hasMatch())
        return QString();
    QString out = m.captured(3) + QLatin1Char('.') + m.captured(2) + QLatin1Char('.') + m.captured(1);
    if (m.capturedStart(4) >= 0)
        out += QLatin1Char(' ') + m.captured(4);
    return out;
}

// A number as the script writes it (String(n)); every number reaches the script as a double.
QString numberText(double n)
{
    return QJSValue(n).toString();
}

} // namespace

CellFace cellFace(const QVariant& value)
{
    CellFace face;
    face.valid = true;
    QString text;
    switch (static_cast<int>(value.userType())) {
    case QMetaType::UnknownType:
        return face;
    case QMetaType::Bool:
        face.text = yesNoText(value.toBool());
        face.yesNo = true;
        return face;
    case QMetaType::Int:
        text = QString::number(value.toInt());
        face.right = true;
        break;
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        text = numberText(value.toDouble());
        face.right = true;
        break;
    case QMetaType::QDateTime: {
        const QDateTime moment = value.toDateTime();
        face.right = true;
        // Seen from the script, a moment is its milliseconds, in local time.
        if (moment.isValid())
            text = QDateTime::fromMSecsSinceEpoch(moment.toMSecsSinceEpoch())
                       .toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
        break;
    }
    case QMetaType::QString: {
        const QString stored = value.toString();
        if (stored == QLatin1String("true") || stored == QLatin1String("false")) {
            face.text = yesNoText(stored == QLatin1String("true"));
            face.yesNo = true;
            return face;
        }
        // The side by the whole value, the text by its first line.
        static const QRegularExpression figure = pattern("^-?[0-9]+([.,][0-9]+)?( ?([KMGTP]i?)?B| ?%)?\\z",
                                                         QRegularExpression::CaseInsensitiveOption);
        face.right = !storedDateText(stored).isNull() || figure.match(stored).hasMatch();
        const QString line = stored.section(QLatin1Char('\n'), 0, 0);
        const QString date = storedDateText(line);
        text = date.isNull() ? builtInName(line) : date;
        break;
    }
    default:
        face.valid = false;
        return face;
    }
    face.text = text;
    face.yesNo = text == yesNoText(true) || text == yesNoText(false);
    static const QRegularExpression moment =
        pattern("^([0-9]{2}\\.[0-9]{2}\\.[0-9]{4} [0-9]{2}:[0-9]{2}):[0-9]{2}\\z");
    const QRegularExpressionMatch minutes = moment.match(text);
    if (minutes.hasMatch())
        face.minutes = minutes.captured(1);
    static const QRegularExpression path =
        pattern("^(/|~/|[A-Za-z]:[\\\\/]|\\\\\\\\)[^\\n]*[\\\\/][^\\\\/\\n]+\\z");
    static const QRegularExpression separator = pattern("[\\\\/]");
    face.path = path.match(text).hasMatch();
    if (face.path)
        face.pathEnd = QStringLiteral("\u2026/") + text.split(separator).last();
    static const QRegularExpression mac = pattern("^[0-9A-Fa-f]{2}([:-][0-9A-Fa-f]{2}){5}\\z");
    static const QRegularExpression ipv4 = pattern("^[0-9]{1,3}(\\.[0-9]{1,3}){3}\\z");
    static const QRegularExpression ipv6 = pattern("^[0-9A-Fa-f:]+\\z");
    static const QRegularExpression hwid = pattern("^[0-9A-Fa-f]{8}(-[0-9A-Za-z]+)+\\z");
    face.address = mac.match(text).hasMatch() || ipv4.match(text).hasMatch() ||
                   (ipv6.match(text).hasMatch() && text.count(QLatin1Char(':')) > 1) ||
                   hwid.match(text).hasMatch();
    static const QRegularExpression host =
        pattern("^([A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?\\.)+[A-Za-z]{2,63}\\z");
    face.host = host.match(text).hasMatch();
    return face;
}

QVariantMap CellFace::toMap() const
{
    return {{QStringLiteral("valid"), valid},     {QStringLiteral("text"), text},
            {QStringLiteral("right"), right},     {QStringLiteral("yesNo"), yesNo},
            {QStringLiteral("minutes"), minutes}, {QStringLiteral("path"), path},
            {QStringLiteral("pathEnd"), pathEnd}, {QStringLiteral("address"), address},
            {QStringLiteral("host"), host}};
}
