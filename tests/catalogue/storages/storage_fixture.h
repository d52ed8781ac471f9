#pragma once
// What the storage tests share: pools made straight in the catalogue, a text that tries every
// quoting fault, and the audit lines of the media servers.
#include "catalogue_helpers.h"
#include "catalogue_session.h"
#include "exceptions.h"
#include "session.h"
#include "sqlbuilders.h"

#include <utility>

namespace ksmtest {

// Quotes, LIKE wildcards, a backslash and a Qt placeholder.
inline const QString hostileText = QStringLiteral("It's 100% a_b \\ \"x\" %1 --");

// A pool of the given type (1 file system, 3 cloud, 4 block device, 5 client defined) on a media
// server; returns its id.
inline int addPoolRow(const QString& name, int type, int mediaServer = 1)
{
    return scalar(QStringLiteral(
                      "INSERT INTO pool_list (pool_name, pool_type, media_server) VALUES (%1, %2, %3) "
                      "RETURNING id")
                      .arg(KSGUI::sqlQuoted(name), QString::number(type), QString::number(mediaServer)))
        .toInt();
}

// Every role a session may hold, by name, for tests that try a read as each.
inline const std::pair<const char*, uint8_t> everyRole[] = {
    {"user", KSGUI::User},
    {"maintainer", KSGUI::Maintainer},
    {"administrator", KSGUI::Administrator},
    {"auditor", KSGUI::Auditor},
    {"supervisor", KSGUI::Supervisor},
    {"super user", KSGUI::SuperUser},
};

inline QStringList mediaServerLog()
{
    return rows(QStringLiteral("SELECT hostname, message FROM media_servers_log ORDER BY record_id"));
}

} // namespace ksmtest
