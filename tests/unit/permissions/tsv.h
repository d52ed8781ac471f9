#pragma once
// Reads the tab-separated transcriptions under data/ (lines starting with '#' are comments).
#include "qt_print.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QVector>

#include <ostream>

// Readable failure messages for lists of texts.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '[' << list.join(QStringLiteral("|")).toStdString() << ']';
}
QT_END_NAMESPACE

inline QVector<QStringList> readTsv(const QString& name)
{
    QVector<QStringList> rows;
    QFile file(QString::fromLocal8Bit(qgetenv("KSM_PERMISSIONS_DATA")) + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines)
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            rows << line.split(QLatin1Char('\t'));
    return rows;
}
