#pragma once
// The one road by which native code and QML put a message in front of the user: each show
// slot re-emits its arguments as a signal that the root document turns into a dialog.
#include <QObject>
#include <QString>
#include <QVariantList>

class Notifier : public QObject
{
    Q_OBJECT
public:
    static Notifier* getInstance();
    // A failed command's notice names the command in its details, for a report; the reason is
    // its message, which the user reads first.
    static QString commandDetails(int command, const QString& name);

signals:
    void hasError(QString msg, QString details, QVariantList context);
    void hasWarning(QString msg, QString details, QVariantList context);
    void hasInfo(QString msg, QString details, QVariantList context);
    void hasExitRequest();
    void hasLogoutRequest();
    void hasAssert(QString msg, QString details, QVariantList context);

public slots:
    void showError(QString msg, QString details, QVariantList context);
    void showError(QString msg, QString details);
    void showError(QString msg);
    void showWarning(QString msg, QString details, QVariantList context);
    void showWarning(QString msg, QString details);
    void showWarning(QString msg);
    void showInfo(QString msg, QString details, QVariantList context);
    void showInfo(QString msg, QString details);
    void showInfo(QString msg);
    void showAssert(QString msg, QString details, QVariantList context);
    void showAssert(QString msg, QString details);
    void showAssert(QString msg);
    void showExit();
    void showLogout();

private:
    Notifier() = default;
};
