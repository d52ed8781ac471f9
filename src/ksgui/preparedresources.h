#pragma once
// Prepared resources: a scratch table of the resources that clients' backup modules report, each
// marked with the rule that already protects it and its newest backup, from which policy rules
// are made in bulk; and the change of several policy rules in one step.
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>

namespace KSGUI {

enum class ModuleListKind { HeaderLabels, ResourceList };

// Asks the server for one module's header labels or resource lines on one client; nothing when
// the request failed. The catalogue layer lies below the server channel, so the caller passes it in.
using ModuleListRequest = std::function<std::optional<QStringList>(ModuleListKind kind, const QString& hwid,
                                                                   const QString& module)>;

QString getPreparedResourcesTableName();
// The roles the prepared-resources operations need (supervisor or super user).
bool sessionMayPrepareResources();

// Creates the table when absent and completes its key and unique constraint; does nothing for a
// session without the roles above.
void makeTableForPreparedResources();
// Entry i of the four lists is one client-and-module pair. Pairs whose resource list the server
// did not give are named in one warning after the rows of the others were written.
void fillTableForPreparedResources(const QStringList& ids, const QStringList& hostnames,
                                   const QStringList& hwids, const QStringList& modules,
                                   const ModuleListRequest& ask);
// The fill for every online client's non-browsable modules, then the protection update.
void autoFillTableForPreparedResources(quint32 clientTimeoutSeconds, const ModuleListRequest& ask);
void deletePreparedResources(bool all, const QVariantList& ids);
// Recomputes the protected and has_backup columns of every row in one transaction.
void updatePreparedResourcesProtection();
// One policy rule per entry; see the value list of command 103.
void addPreparedResourcesToStrategy(const QVariantList& values);
// The same scripts, priority and extension values written to several policy rules.
void multiUpdateStrategyRules(const QVariantList& values);

} // namespace KSGUI
