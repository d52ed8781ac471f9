#pragma once
// Stands in for the session object ("Authorizer" in QML) while the login page shows its first
// frame, then loads the session module, which publishes the real one. A login asked for before
// that loads the module at once.
#include <QObject>
#include <QString>
#include <QVariantList>

class MyQuickView;

// The entry of the module of that file name beside the program; null, with the reason logged,
// when the module cannot be loaded or lacks it.
void* moduleEntry(const char* fileName, const char* entry);

class SessionLoader : public QObject
{
    Q_OBJECT
public:
    explicit SessionLoader(MyQuickView& view);

    // Loads the module and hands over to it, once; false when it cannot be loaded.
    bool load();

signals:
    void loggedIn();
    void loggedOut();
    void failed(int code);

public slots:
    // What the root document and the login page ask of the session before it is loaded.
    void auth(QVariantList params);
    void logOut();
    QString getDevPassword() const;
    void setDevPassword(QString password);

private:
    // The session object the module published, or null before.
    QObject* session() const;

    MyQuickView& mView;
    QString mDevPassword;
    bool mLoaded = false;
};
