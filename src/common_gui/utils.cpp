#include "utils.h"

#include "ks_validators.h"
#include "program_version.h"
#include "shelllog.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QVector>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

constexpr uint always = 999;
constexpr qint64 KiB = 1024;
constexpr qint64 MiB = 1024 * KiB;
constexpr qint64 GiB = 1024 * MiB;

// The build identifier: a hash of the moment this file was compiled.
constexpr std::uint32_t fnv1a(const char* text)
{
    std::uint32_t hash = 2166136261u;
    for (; *text; ++text)
        hash = (hash ^ static_cast<unsigned char>(*text)) * 16777619u;
    return hash;
}
constexpr std::uint32_t buildHash = fnv1a(__DATE__ " " __TIME__);

const QMap<QString, QStringList>& jsonFormatParams()
{
    static const QMap<QString, QStringList> table{
        {QStringLiteral("Aerodisk vAIR"), {QStringLiteral("Name"), QStringLiteral("ID")}},
        {QStringLiteral("Brest template"), {QStringLiteral("Name"), QStringLiteral("ID")}},
        {QStringLiteral("Brest VM"), {QStringLiteral("Name"), QStringLiteral("ID")}},
        {QStringLiteral("DynamiX"), {QStringLiteral("Name"), QStringLiteral("ID")}},
        {QStringLiteral("File system"), {QStringLiteral("path")}},
        {QStringLiteral("File system WIN"), {QStringLiteral("path")}},
        {QStringLiteral("Hyper-V"),
         {QStringLiteral("VMName"), QStringLiteral("VMId"), QStringLiteral("ComputerName")}},
        {QStringLiteral("Kernel-based Virtual Machine (KVM)"),
         {QStringLiteral("Name"), QStringLiteral("ID")}},
        {QStringLiteral("OPENSTACK"),
         {QStringLiteral("VmName"), QStringLiteral("VmID"), QStringLiteral("ProjectName"),
          QStringLiteral("ProjectID")}},
        {QStringLiteral("OPENSTACK Volume"), {QStringLiteral("Name"), QStringLiteral("ID")}},
        {QStringLiteral("oVirt"), {QStringLiteral("Name"), QStringLiteral("ID")}},
        {QStringLiteral("Proxmox BS"),
         {QStringLiteral("Name"), QStringLiteral("ID"), QStringLiteral("Host")}},
        {QStringLiteral("Proxmox VM"), {QStringLiteral("Name"), QStringLiteral("ID")}},
        {QStringLiteral("R-Virtualization VM"), {QStringLiteral("Name"), QStringLiteral("ID")}},
        {QStringLiteral("TIONIX"),
         {QStringLiteral("Name"), QStringLiteral("ID"), QStringLiteral("IP-Address")}},
        {QStringLiteral("Veil Mashtab"), {QStringLiteral("Name"), QStringLiteral("ID")}},
        {QStringLiteral("VMware VM"), {QStringLiteral("Name"), QStringLiteral("ID")}},
    };
    return table;
}

const QMap<QString, QList<uchar>>& specialConditionModules()
{
    static const QMap<QString, QList<uchar>> table{
        {QStringLiteral("Aerodisk vAIR"), {Utils::DestinationPathInRestore}},
        {QStringLiteral("Rescue image"), {Utils::DestinationPathInRestore}},
        {QStringLiteral("VMware VM"), {Utils::RestoreParametersSorting}},
        {QStringLiteral("File system"), {Utils::TargetResourceRestore}},
        {QStringLiteral("File system WIN"), {Utils::TargetResourceRestore}},
    };
    return table;
}

// One CSV field: always enclosed in double quotes, quotes inside doubled, so separators and line
// breaks inside a value stay part of it.
QString csvField(const QString& value)
{
    QString field = value;
    field.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

} // namespace

Utils* Utils::getInstance()
{
    static Utils utils;
    return &utils;
}

uint Utils::getAlways()
{
    return always;
}

QString Utils::getAlwaysString()
{
    return QStringLiteral("*");
}

uint Utils::convertCronValueForDb(QString value)
{
    if (value == getAlwaysString())
        return always;
    return value.toUInt(nullptr, 10);
}

QVariant Utils::convertCronValueForUi(uint value)
{
    if (value == always)
        return getAlwaysString();
    return value;
}

uint Utils::getMaxDom(uint month, int year)
{
    switch (month) {
    case 1:
        return (year == -1 || year % 4 != 0) ? 28 : 29;
    case 3:
    case 5:
    case 8:
    case 10:
        return 30;
    case 0:
    case 2:
    case 4:
    case 6:
    case 7:
    case 9:
    case 11:
        return 31;
    default:
        return 30;
    }
}

QString Utils::getBackupParsSeparator()
{
    return QStringLiteral(":SEPARATE:");
}

QString Utils::maxPeriod()
{
    return QStringLiteral("999 years");
}

bool Utils::isTranslatableInterval(QString interval)
{
    if (interval.isEmpty())
        return false;
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d+ (year|years))?\\s?(\\d+ (mon|mons))?\\s?(\\d+ (day|days))?\\s?"
                       "(((?<=year\\s)|(?<=years\\s)|(?<=mon\\s)|(?<=mons\\s)|(?<=day\\s)|(?<=days\\s))("
                       "\\d\\d:\\d\\d:\\d\\d))?$"));
    const QRegularExpressionMatch match = pattern.match(interval);
    // "$" also matches before a final line feed; the whole text has to match.
    return match.hasMatch() && match.capturedLength(0) == interval.size();
}

QString Utils::translateInterval(QString interval)
{
    if (!isTranslatableInterval(interval))
        return interval;
    const QStringList parts = interval.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    QStringList texts;
    for (int i = 0; i < parts.size(); i += 2) {
        if (parts.at(i).contains(QLatin1Char(':'))) {
            texts << parts.at(i);
            break;
        }
        // A number left without a unit word (a trailing blank) adds nothing.
        if (i + 1 >= parts.size())
            break;
        const int n = parts.at(i).toInt();
        const QString& unit = parts.at(i + 1);
        if (unit.startsWith(QLatin1String("year")))
            texts << tr("%n years", nullptr, n);
        else if (unit.startsWith(QLatin1String("mon")))
            texts << tr("%n months", nullptr, n);
        else if (unit.startsWith(QLatin1String("day")))
            texts << tr("%n days", nullptr, n);
    }
    return texts.join(QLatin1Char(' '));
}

QString Utils::convertForHumanFromBytes(double bytes)
{
    const char* const units[] = {QT_TR_NOOP("B"), QT_TR_NOOP("KiB"), QT_TR_NOOP("MiB"), QT_TR_NOOP("GiB"),
                                 QT_TR_NOOP("TiB")};
    // No byte count reaches 2^64 bytes; beyond that, or not a number at all, the size is not known.
    if (!std::isfinite(bytes) || std::fabs(bytes) >= 18446744073709551616.0)
        return tr("unknown");
    const int lastUnit = 4;
    int unit = 0;
    while (bytes >= 1024 && unit < lastUnit) {
        bytes /= 1024;
        ++unit;
    }
    // The session's decimal sign, but never grouped digits, whatever locale the system has.
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(bytes, 'f', unit == 0 ? 0 : 2) + QLatin1Char(' ') + tr(units[unit]);
}

bool Utils::isJSON(QString json)
{
    if (json.isEmpty())
        return false;
    return !QJsonDocument::fromJson(json.toLocal8Bit()).isNull();
}

QString Utils::convertStringToBase64(QString value)
{
    return QString::fromLatin1(value.toLocal8Bit().toBase64());
}

QString Utils::convertStringFromBase64(QByteArray value)
{
    QByteArray decoded = QByteArray::fromBase64(value);
    const int zero = decoded.indexOf('\0');
    if (zero >= 0)
        decoded.truncate(zero);
    return QString::fromUtf8(decoded);
}

QString Utils::inputValidatorPattern(bool isTextArea)
{
    const QString lineFeed(QLatin1Char('\n'));
    const QString separators = QStringList{QStringLiteral(":PWD_SEPARATE:"), getBackupParsSeparator()}.join(
        QStringLiteral(")(?!((.|") + lineFeed + QStringLiteral(")*)?"));
    const QString controls = isTextArea ? QString() : QStringLiteral("\\a\\f\\n\\r\\t\\v");
    return (QStringLiteral("^(?!((.|") + lineFeed + QStringLiteral(")*)?%1)[^'%2]*$"))
        .arg(separators, controls);
}

QVariantList Utils::passwordValidation(QString password)
{
    std::string message;
    const bool passed =
        ks_utils_common::check_password_complexity(password.toUtf8().toStdString(), message, false);
    return {passed, QString::fromUtf8(message.c_str(), static_cast<int>(message.size()))};
}

void Utils::startTimer()
{
    mTimerStart = std::chrono::system_clock::now();
}

uint Utils::getLoopOfTimer()
{
    const auto now = std::chrono::system_clock::now();
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - mTimerStart).count();
    mTimerStart = now;
    return static_cast<uint>(elapsed);
}

void Utils::printLoopOfTimer(QString label)
{
    const uint elapsed = getLoopOfTimer();
    std::fprintf(stderr, "[Timer] %s : %u msec\r\n", label.toLocal8Bit().constData(), elapsed);
}

QString Utils::getVersion()
{
    return QString::fromStdString(program_version_text);
}

QString Utils::getBuild()
{
    return QStringLiteral("%1").arg(buildHash, 8, 16, QLatin1Char('0'));
}

QString Utils::getCompileYear()
{
    return QString::fromLatin1(__DATE__).split(QLatin1Char(' ')).last();
}

QStringList Utils::getParamsForJSONFormat(QString moduleName)
{
    return jsonFormatParams().value(moduleName);
}

bool Utils::moduleInSpecialList(QString name, uchar condition)
{
    return specialConditionModules().value(name).contains(condition);
}

QStringList Utils::deprecatedModules()
{
    return {QStringLiteral("aerodisk_vm"), QStringLiteral("digital_energy")};
}

QString Utils::moduleClientListPostfix()
{
    return QStringLiteral("_client_list");
}

QString Utils::noRuleOrStrategyRecord()
{
    return QStringLiteral("#NotRule_NotStrategy#");
}

QVariantList Utils::getGranularVMFields()
{
    return {tr("no sorting"),
            QStringLiteral("id"),
            QStringLiteral("file_path"),
            QStringLiteral("updated_at"),
            QStringLiteral("repository_created_at"),
            QStringLiteral("repository_id"),
            QStringLiteral("size"),
            QStringLiteral("device"),
            QStringLiteral("type"),
            QStringLiteral("permissions"),
            QStringLiteral("owner")};
}

QString Utils::defaultScriptPath()
{
    return QStringLiteral("/opt/kestrova/scripts/");
}

QString Utils::defaultScriptPathWin()
{
    return QStringLiteral("C:/Kestrova-win-client/");
}

uint Utils::defaultValueForLogFileSize()
{
    return 1;
}

uint Utils::defaultValueForLogFilesNumber()
{
    return 10;
}

uint Utils::defaultValueForLogLevel()
{
    return 2;
}

QString Utils::getS3DefaultBucketName()
{
    return QStringLiteral("default_name");
}

qint64 Utils::defaultBlockSize()
{
    return 16 * KiB;
}

QVariantList Utils::blockSizeLimits()
{
    return {8 * KiB, 20 * MiB};
}

qint64 Utils::defaultTransferBufferSize()
{
    return 100 * MiB;
}

QVariantList Utils::transferBufferSizeLimits()
{
    return {50 * MiB, GiB};
}

QVariantList Utils::transferBufferSizes(QVariantList poolExtSizes)
{
    const qint64 upper = transferBufferSizeLimits().at(1).toLongLong();
    QVector<QVariantList> kinds;
    for (const QVariant& kind : poolExtSizes)
        kinds << kind.toList();
    const int pools = kinds.isEmpty() ? 0 : kinds.first().size();
    QVariantList sizes;
    for (int i = 0; i < pools; ++i) {
        qint64 size = defaultTransferBufferSize();
        for (const QVariantList& kind : kinds) {
            if (i >= kind.size())
                continue;
            const qint64 value = kind.at(i).toLongLong();
            if (value > 0 && value <= upper) {
                size = value;
                break;
            }
        }
        sizes << size;
    }
    qCInfo(lcShell) << "Values of pools transfer buffer sizes" << sizes;
    return sizes;
}

QString Utils::changeDriveDevicePath(QString driveDevicePath)
{
    QStringList parts = driveDevicePath.split(QLatin1Char('/'), Qt::KeepEmptyParts);
    if (parts.size() == 3 && parts.at(1) == QLatin1String("dev") &&
        parts.at(2).startsWith(QLatin1String("st"))) {
        parts[2].prepend(QLatin1Char('n'));
        return parts.join(QLatin1Char('/'));
    }
    return driveDevicePath;
}

uint Utils::defaultValueForCartridgeType()
{
    return 1;
}

uchar Utils::getTLInventoryTaskId()
{
    return 10;
}

uchar Utils::getTLServerTypeRequest()
{
    return mTLServerTypeRequest;
}

void Utils::setTLServerTypeRequest(uchar value)
{
    mTLServerTypeRequest = value;
}

QString Utils::getCartridgeStatusName(uchar status)
{
    switch (status) {
    case 0:
        return tr("Not ready");
    case 1:
        return tr("Ready");
    case 2:
        return tr("Frozen");
    case 3:
        return tr("Suspended");
    case 4:
        return tr("Exported");
    case 5:
        return tr("Error");
    default:
        qCWarning(lcShell).noquote() << tr("Unexpected cartridge status received");
        return tr("Not ready");
    }
}

QVariantList Utils::getCartridgeStatusNames()
{
    QVariantList names;
    for (int status = 0; status <= 5; ++status)
        names << QVariantMap{
            {QStringLiteral("status"), status},
            {QStringLiteral("statusAlias"), getCartridgeStatusName(static_cast<uchar>(status))}};
    return names;
}

QString Utils::filePrefix()
{
    return QStringLiteral("file://");
}

bool Utils::exportTable(QVariantList data, QString filename, QString separator)
{
    mExportError.clear();
    // The dialog hands over a file URL; a plain path is taken as it is.
    const QString path = filename.startsWith(filePrefix()) ? filename.mid(filePrefix().size()) : filename;
    // The suggested documents folder need not exist yet; a folder that cannot be made shows in
    // the reason the file cannot be opened.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    const auto failed = [&] {
        mExportError = file.errorString();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return failed();
    for (const QVariant& row : data) {
        const QByteArray line = csvLine(row.toStringList(), separator);
        if (file.write(line) != line.size())
            return failed();
    }
    file.close();
    if (file.error() != QFileDevice::NoError)
        return failed();
    return true;
}

QString Utils::exportError()
{
    return mExportError;
}

QByteArray Utils::csvLine(const QStringList& fields, const QString& separator)
{
    QStringList quoted;
    for (const QString& value : fields)
        quoted << csvField(value);
    return quoted.join(separator).toUtf8() + '\n';
}
