#pragma once
// Directory users as the catalogue stores them ("_ms_ad_<user>_<domain>", "_ald_<user>_<domain>")
// and as people read them ("<domain>\<user>"), and whether the session user is the catalogue's
// super user. The session object offers the same to QML; the catalogue layer asks here.
#include <QString>
#include <QStringList>

namespace KSGUI {

QStringList usersDomainPrefixes();
// Whether the name begins with the given prefix, or with any directory prefix when none is given.
bool checkDomainUsers(const QString& userName, const QString& domainPrefix = QString());
// "<domain>\<user>" for a stored directory user name; any other name as it is.
QString makeDomainUserName(const QString& userName);
// The session's user is the catalogue super user handed out at login.
bool isSessionSuperUser();

} // namespace KSGUI
