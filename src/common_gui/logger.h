#pragma once
// The message handler of the manager: filters messages by the configured level and writes each
// as one line naming its class and method, to standard output, to ".logs" or to both.
#include <QFile>
#include <QMutex>
#include <QObject>
#include <QString>

class Logger : public QObject
{
    Q_OBJECT
public:
    static Logger* getInstance();

    void init(QString folder, int type, int level);
    void setType(int type);
    void setLevel(int level);
    void initLoggerToFile();

    static void logger(QtMsgType type, const QMessageLogContext& context, const QString& message);

signals:
    void hasLogMessage(QString logMessage);

private:
    Logger() = default;
    ~Logger() override;

    QString formatMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) const;
    void writeToFile(QtMsgType type, const QMessageLogContext& context, const QString& message);
    void writeToConsole(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QFile mFile;
    QMutex mMutex;
    int mType = 3;
    int mMask = 31;
    QString mFolder;
};
