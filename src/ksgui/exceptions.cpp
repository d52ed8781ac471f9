#include "exceptions.h"

namespace KSGUI {

Assert::Assert(const QString& text) : std::runtime_error(text.toUtf8().toStdString()) {}

Critical::Critical(const QString& text) : std::runtime_error(text.toUtf8().toStdString()) {}

Warning::Warning(const QString& text) : std::runtime_error(text.toUtf8().toStdString()) {}

DBException::DBException(const QString& text) : Critical(text) {}

QString assertText(const QString& place, const QString& condition, const char* file, int line)
{
    return QStringLiteral("ASSERT failure in %1: \"%2\" file %3, line %4")
        .arg(place, condition, QString::fromUtf8(file), QString::number(line));
}

} // namespace KSGUI
