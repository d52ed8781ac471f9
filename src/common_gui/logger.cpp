#include "logger.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRegularExpression>

#include <iostream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum Category { InfoBit = 1, DebugBit = 2, WarningBit = 4, CriticalBit = 8, FatalBit = 16 };

} // namespace

Logger* Logger::getInstance()
{
    static Logger logger;
    return &logger;
}

Logger::~Logger()
{
    if (mFile.isOpen())
        mFile.close();
}

void Logger::init(QString folder, int type, int level)
{
    Q_ASSERT_X(QDir(folder).exists(), "Logger::init", "folder for logs doesnt exist");
    mFolder = folder;
    setType(type);
    setLevel(level);
}

void Logger::setType(int type)
{
    mType = type;
    if (type == 2 || type == 3) {
        initLoggerToFile();
    } else {
        QMutexLocker lock(&mMutex);
        if (mFile.isOpen())
            mFile.close();
    }
}

void Logger::setLevel(int level)
{
    switch (level) {
    case 1:
        mMask = FatalBit;
        break;
    case 2:
        mMask = FatalBit | CriticalBit;
        break;
    case 3:
        mMask = FatalBit | CriticalBit | WarningBit;
        break;
    case 4:
        mMask = FatalBit | CriticalBit | WarningBit | DebugBit;
        break;
    case 5:
        mMask = FatalBit | CriticalBit | WarningBit | DebugBit | InfoBit;
        break;
    default:
        mMask = 0;
        break;
    }
}

void Logger::initLoggerToFile()
{
    QMutexLocker lock(&mMutex);
    if (mFile.isOpen()) {
        mFile.write("Warning: [Logger::initLoggerToFile] try to initialize logger twice\n");
        mFile.flush();
        return;
    }
    mFile.setFileName(mFolder + QStringLiteral(".logs"));
    // The log may hold what a user would not show others: readable by its owner only, made so
    // from its first byte, and an older file is made so too.
    const QByteArray path = QFile::encodeName(mFile.fileName());
    const int fd = ::open(path.constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0 || ::fchmod(fd, 0600) != 0 ||
        !mFile.open(fd, QIODevice::ReadWrite | QIODevice::Append, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0 && !mFile.isOpen())
            ::close(fd);
        std::cerr << "Warning: [Logger::initLoggerToFile] Could not initialize logger using file"
                  << mFile.fileName().toStdString();
    }
}

QString Logger::formatMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) const
{
    QString text;
    switch (type) {
    case QtDebugMsg:
        if (mMask & DebugBit)
            text = QStringLiteral("Debug: [%1][%2] %3");
        break;
    case QtWarningMsg:
        if (mMask & WarningBit)
            text = QStringLiteral("Warning: [%1][%2] %3");
        break;
    case QtCriticalMsg:
        if (mMask & CriticalBit)
            text = QStringLiteral("Critical: [%1][%2] %3");
        break;
    case QtFatalMsg:
        if (mMask & FatalBit)
            text = QStringLiteral("Fatal: [%1][%2] %3");
        break;
    case QtInfoMsg:
        if (mMask & InfoBit)
            text = QStringLiteral("Info: [%1][%2] %3");
        break;
    }
    if (text.isEmpty())
        return text;

    static const QRegularExpression methodPattern(QStringLiteral("([0-9a-zA-Z]*::[0-9a-zA-Z]*)\\("));
    const QString function = QString::fromLocal8Bit(context.function);
    QString place;
    const QRegularExpressionMatch match = methodPattern.match(function);
    if (match.hasMatch()) {
        place = match.captured(1);
    } else {
        place = QString::fromLocal8Bit(context.file).section(QLatin1Char('/'), -1);
        if (context.function)
            place += QStringLiteral("::") + function;
    }
    return text.arg(place, QStringLiteral("line:%1").arg(context.line), message);
}

void Logger::writeToFile(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    QMutexLocker lock(&mMutex);
    QString text = formatMessage(type, context, message);
    if (!mFile.isOpen() || text.isEmpty())
        return;
    text += QLatin1Char('\n');
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("[yyyy-MM-dd hh:mm:ss.zzz] "));
    mFile.write(stamp.toUtf8());
    mFile.write(" ");
    mFile.write(text.toUtf8());
    mFile.flush();
}

void Logger::writeToConsole(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QString text = formatMessage(type, context, message);
    if (!text.isEmpty())
        std::cout << text.toUtf8().constData() << std::endl;
}

void Logger::logger(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    Logger* self = getInstance();
    switch (self->mType) {
    case 1:
        self->writeToConsole(type, context, message);
        break;
    case 2:
        self->writeToFile(type, context, message);
        break;
    case 3:
        self->writeToFile(type, context, message);
        self->writeToConsole(type, context, message);
        break;
    default:
        std::cerr << "Critical: [Logger::logger] Wrong log type!";
        break;
    }
    emit self->hasLogMessage(self->formatMessage(type, context, message));
}
