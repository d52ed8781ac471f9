#pragma once
// Running commands and collecting their output, signals, process termination and terminal input.
// These helpers report on the standard streams, not through the log.
#include <string>
#include <termios.h>
#include <vector>

namespace ks_utils_common {

// Runs command through the shell with standard error merged into standard output and appends
// what it prints to output. Returns the exit status, 1 when it cannot start, -1 on an internal error.
int execute_command(const std::string& command, std::string& output);

// Runs a program from an argument vector (args[0] looked up on PATH), without a shell, so that
// names holding blanks, quotes or ';' reach the program as they are. Standard error is merged
// into standard output and appended to output. Returns the exit status, 127 when the program
// cannot be executed (the reason appended to output), -1 when no process can be started at all
// (no pipe), 0 when it was killed by a signal.
int execute_program(const std::vector<std::string>& args, std::string& output);

// A readable rendering of an argument vector for logs: arguments joined by blanks, each one that
// the shell would split or interpret put in single quotes.
std::string command_line_text(const std::vector<std::string>& args);

// Replaces secrets that a command line may carry (pass:..., PGPASSWORD=..., password=...)
// by "***" so that the line can be logged.
std::string mask_command_secrets(const std::string& command);

bool send_signal(int pid, int signal);
bool terminate_process(const int& pid);
// Terminates the leaves of the process tree below and including pid.
void kill_childs(int pid);

void disable_echo(int fd, termios& saved);
int restore_terminal(int fd, const termios& saved);
int read_key();
int read_hidden_line(std::string& line);

} // namespace ks_utils_common
