#pragma once
// Removal of backup records: the manager queues a deletion task per record for the server and
// never touches the archives itself. Also the owner check, the owner reset and the search for
// records that depend on given ones through their reference chains.
#include <QList>
#include <QString>
#include <QStringList>

namespace KSGUI {

// The owner kind of repository records.
enum ArchiveType : unsigned {
    RuleArchive = 0,
    PolicyArchive = 1,
    PolicyRuleArchive = 2,
    ClientArchive = 3,
};

// One deletion task (and its audit line) in a transaction of its own; takes the transaction
// mutex, so the bulk forms below must run outside any transaction.
void removeArchiveByRecordId(int recordId);
void removeArchivesByGlobalRuleId(int ruleId);
void removeArchivesByPolicyId(int policyId);
// The rule row must still exist: its records are found through it.
void removeArchivesByPolicyRuleId(int policyRuleId);
void removeArchivesByClientId(const QString& hostname, const QString& hwid);
// The deletion tasks of every record of a client, inside the transaction the caller holds.
void queueArchivesRemovalOfClient(const QString& hostname, const QString& hwid);
// Whether any record belongs to one of the owners (ids for types 0 to 2, hardware ids for 3).
bool checkArchivesBeforeRemoving(ArchiveType type, const QStringList& values);
// Leaves the records of a deleted rule (type 0) or policy (type 1) without an owner.
void resetArchive(ArchiveType type, unsigned dataId);
// The given records that exist and every record whose reference chain leads to one of them.
QList<int> buildArchiveDependencyChain(const QStringList& recordIds);

} // namespace KSGUI
