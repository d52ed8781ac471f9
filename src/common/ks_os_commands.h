#pragma once
// Running operating-system commands for the backup system's tasks, the immutable attribute of
// files, signals, bounded process termination and file signing with the installation's key.
// Lines go to the general log and, for a task, to its own log file as well.
#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

namespace kestrova_common {

// The per-task log file: <root>/log/task_<id>.log.
std::string task_log_path(uint64_t task_id);

// Runs command through the shell (standard error merged) and appends its output to output.
// Returns the exit code, 1 when it does not start, -1 on an exception.
int exec_command(uint64_t task_id, std::string command, std::string& output, bool quiet);
int exec_command(const std::string& command, std::string& output);
int exec_command(const std::string& command, std::string& output, bool quiet);
int exec_command(uint64_t task_id, const std::string& command, std::string& output);

// As exec_command, but the program runs from an argument vector without a shell, so file names
// reach it unchanged.
int exec_program(uint64_t task_id, const std::vector<std::string>& args, std::string& output, bool quiet);

// Runs chattr with attributes ("+..." or "-...") on file; 0 when chattr printed nothing, else 1.
int chattr_wrapper(const std::string& file, const std::string& attributes);
// Set / clear the immutable attribute for the types 1, 4 and 5; other types do nothing.
bool mute_file(std::string file, uint32_t task_id, int type);
bool unmute_file(std::string file, uint32_t task_id, int type);

bool send_signal(uint32_t task_id, int pid, int signal);
// SIGTERM, then up to three probes a second apart; true when the process has ended.
bool terminate_process(const unsigned int& task_id, const pid_t& pid);

// Signs file with <root>/keys/secret-key.pem (pass phrase in <root>/keys/master-key) into
// signature_file. 0 on success, otherwise openssl's exit code.
int create_digital_signature(const std::string& digest, const std::string& file,
                             const std::string& signature_file, const std::string& task_id);

} // namespace kestrova_common
