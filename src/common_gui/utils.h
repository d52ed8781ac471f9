#pragma once
// Constants and small conversions shared by the QML pages and native code: schedule values, byte and
// interval texts, the text-input validator, the password policy, module tables, storage constants,
// tape-cartridge names and the table export.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <chrono>

class Utils : public QObject
{
    Q_OBJECT
public:
    // The four logging-configuration tables: global and per-host settings of media servers and clients.
    enum LogsSettingsType {
        GeneralSettingsForMS = 0,
        GeneralSettingsForC = 1,
        LocalSettingsForMS = 2,
        LocalSettingsForC = 3
    };
    Q_ENUM(LogsSettingsType)

    enum SpecialConditionModuleType {
        NoCondition = 0,
        DestinationPathInRestore = 1,
        RestoreParametersSorting = 2,
        TargetResourceRestore = 3
    };
    Q_ENUM(SpecialConditionModuleType)

    static Utils* getInstance();

public slots:
    // Schedules: 999 in a catalogue schedule field stands for "*".
    uint getAlways();
    QString getAlwaysString();
    uint convertCronValueForDb(QString value);
    QVariant convertCronValueForUi(uint value);
    // Days in a month counted from 0; February has 29 days in every year divisible by 4.
    uint getMaxDom(uint month, int year = -1);
    QString getBackupParsSeparator();
    QString maxPeriod();

    QString translateInterval(QString interval);
    bool isTranslatableInterval(QString interval);
    // Bytes in the largest unit below 1024, written the way the session language writes numbers.
    QString convertForHumanFromBytes(double bytes);
    bool isJSON(QString json);
    QString convertStringToBase64(QString value);
    QString convertStringFromBase64(QByteArray value);
    QString inputValidatorPattern(bool isTextArea = false);
    // [passed (bool), policy text or empty]
    QVariantList passwordValidation(QString password);

    void startTimer();
    uint getLoopOfTimer();
    void printLoopOfTimer(QString label = QString());

    QString getVersion();
    QString getBuild();
    QString getCompileYear();

    // Modules.
    QStringList getParamsForJSONFormat(QString moduleName);
    bool moduleInSpecialList(QString name, uchar condition);
    QStringList deprecatedModules();
    QString moduleClientListPostfix();
    QString noRuleOrStrategyRecord();
    QVariantList getGranularVMFields();
    QString defaultScriptPath();
    QString defaultScriptPathWin();

    // Logging settings of hosts.
    uint defaultValueForLogFileSize();
    uint defaultValueForLogFilesNumber();
    uint defaultValueForLogLevel();

    // Pools and storages.
    QString getS3DefaultBucketName();
    qint64 defaultBlockSize();
    QVariantList blockSizeLimits();
    qint64 defaultTransferBufferSize();
    QVariantList transferBufferSizeLimits();
    QVariantList transferBufferSizes(QVariantList poolExtSizes);

    // Tape libraries.
    QString changeDriveDevicePath(QString driveDevicePath);
    uint defaultValueForCartridgeType();
    uchar getTLInventoryTaskId();
    uchar getTLServerTypeRequest();
    void setTLServerTypeRequest(uchar value);
    QString getCartridgeStatusName(uchar status);
    QVariantList getCartridgeStatusNames();

    // Table export.
    QString filePrefix();
    bool exportTable(QVariantList data, QString filename, QString separator);
    // Why the last export that returned false failed, as the system words it; empty otherwise.
    QString exportError();
    // One line of an exported file: every field quoted, quotes inside doubled, then a line feed.
    static QByteArray csvLine(const QStringList& fields, const QString& separator);

private:
    Utils() = default;

    uchar mTLServerTypeRequest = 0;
    QString mExportError;
    std::chrono::system_clock::time_point mTimerStart{};
};
