#pragma once
// Small catalogue look-ups that the login loads once per session and the pages read afterwards:
// crypto algorithms, logging levels, roles, block sizes and disaster-recovery check statuses,
// with the repository helper functions that the super user's login (re)creates.
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cstddef>

namespace KSGUI {

// "SELECT id, algorithm FROM crypto"; KSGUI::Assert when it fails or finds nothing.
void loadAlgorithmList();
// Loaded on first use.
QStringList getAlgorithmList();
// The algorithm of a known id; KSGUI::Assert for an unknown one.
QString getAlgorithmNameById(std::size_t id);

// "SELECT level_name FROM logging_levels"; KSGUI::DBException when it fails or finds nothing.
void loadLoggingLevels();
QStringList getLogLevelsList();

// "SELECT id, name FROM roles"; KSGUI::DBException when it fails or finds nothing.
void loadRolesList();
// Loaded on first use.
QStringList getRolesList();

// "SELECT block_size FROM block_sizes order by id ASC"; KSGUI::DBException on failure or none.
void loadBlockSizes();
QVariantList getBlockSizesList();

// "SELECT id, check_status FROM disaster_recovery_record_status"; KSGUI::DBException likewise.
void loadCheckStatusList();
// The check statuses in the order the catalogue returned them; each look-up loads the list
// when it is empty, and an unknown name or id is KSGUI::Assert.
QStringList getCheckStatusList();
std::size_t getIdByCheckStatusName(const QString& name);
QString getCheckStatusNameById(std::size_t id);

// Creates or replaces walInfoParse and getIncrementalSubtype; only for the catalogue super user.
void createRepositoryFunctions();

} // namespace KSGUI
