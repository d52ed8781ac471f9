#pragma once
// The files behind a substitute server, shared by the fixture's server and private ones.
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace ksmtest {

QJsonObject scriptedReplyEntry(const QString& prefix, const QString& keyword, const QJsonObject& payload,
                               int delayMs);
// Appends one JSON line to a reply script (whole even when several processes append).
void appendScriptEntry(const QString& script, const QJsonObject& entry);
QStringList readLogLines(const QString& requestLog);
// Copies the manager's keys from a PKI root into $KESTROVA_ROOT/keys and sets KESTROVA_KSM_PORT.
bool installManagerKeys(const QString& pkiRoot, int port);

} // namespace ksmtest
