#include "ks_os_commands.h"

#include "ks_install_root.h"
#include "ks_log_stream.h"
#include "ks_process.h"
#include "ks_text_helpers.h"

#include <boost/algorithm/string/split.hpp>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>

namespace kestrova_common {

namespace {

// One line into the task's log file and the global destinations, or the global ones alone.
void log_line(const std::string& task_log, int level, const std::string& text)
{
    if (task_log.empty())
        KsLog(level) << text << std::endl;
    else
        KsLog(level, 0, std::make_shared<KsDestination::FileLogger>(task_log)) << text << std::endl;
}

std::string task_log_for(uint64_t task_id)
{
    return task_id == 0 ? std::string() : task_log_path(task_id);
}

// A task id given as text names a log file only when it is a decimal number.
std::string task_log_for(const std::string& task_id)
{
    if (task_id.empty() ||
        !std::all_of(task_id.begin(), task_id.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::string();
    return install_root() + "/log/task_" + task_id + ".log";
}

void log_output_lines(const std::string& task_log, const std::string& piece)
{
    std::vector<std::string> parts;
    boost::algorithm::split(parts, piece, [](char c) { return c == '\n'; });
    for (const auto& part : parts)
        if (!part.empty())
            log_line(task_log, KsLogLevel::Info, part);
}

// A file name that a tool would read as an option or attribute list is passed as ./name.
std::string plain_file_argument(const std::string& file)
{
    if (!file.empty() && (file[0] == '-' || file[0] == '+' || file[0] == '='))
        return "./" + file;
    return file;
}

bool change_immutable(const std::string& file, uint32_t task_id, int type, bool set)
{
    if (type != 1 && type != 4 && type != 5)
        return true;
    const std::string task_log = task_log_for(task_id);
    try {
        std::string output;
        const std::vector<std::string> args{"chattr", set ? "+i" : "-i", plain_file_argument(file)};
        if (exec_program(0, args, output, false) == 0) {
            log_line(task_log, KsLogLevel::Debug, (set ? "Mute the file: " : "Unmute the file: ") + file);
            return true;
        }
        log_line(task_log, KsLogLevel::Error,
                 (set ? "Can't mute the file: " : "Can't unmute the file: ") + file);
        log_line(task_log, KsLogLevel::Error, output);
        return false;
    } catch (const std::exception& e) {
        log_line(
            task_log, KsLogLevel::Error,
            std::string(set ? "bool kestrova_common::mute_file(std::__cxx11::string, unsigned int, int)"
                            : "bool kestrova_common::unmute_file(std::__cxx11::string, unsigned int, int)") +
                ": " + e.what());
        return false;
    }
}

} // namespace

std::string task_log_path(uint64_t task_id)
{
    return install_root() + "/log/task_" + std::to_string(task_id) + ".log";
}

int exec_command(uint64_t task_id, std::string command, std::string& output, bool quiet)
{
    const std::string task_log = task_log_for(task_id);
    try {
        const std::string line = command + " 2>&1";
        if (!quiet)
            log_line(task_log, KsLogLevel::Info,
                     "Execute OS command: " + ks_utils_common::mask_command_secrets(line));
        FILE* pipe = popen(line.c_str(), "r");
        if (pipe == nullptr) {
            log_line(task_log, KsLogLevel::Error,
                     "Couldn't execute OS command: " + ks_utils_common::mask_command_secrets(line));
            return 1;
        }
        char buffer[1024];
        while (std::fgets(buffer, sizeof(buffer), pipe) != nullptr) {
            if (!quiet)
                log_output_lines(task_log, buffer);
            output += buffer;
        }
        return pclose(pipe) / 256;
    } catch (const std::exception& e) {
        log_line(task_log, KsLogLevel::Error, e.what());
        return -1;
    }
}

int exec_command(const std::string& command, std::string& output)
{
    return exec_command(0, command, output, false);
}

int exec_command(const std::string& command, std::string& output, bool quiet)
{
    return exec_command(0, command, output, quiet);
}

int exec_command(uint64_t task_id, const std::string& command, std::string& output)
{
    return exec_command(task_id, std::string(command), output, false);
}

int exec_program(uint64_t task_id, const std::vector<std::string>& args, std::string& output, bool quiet)
{
    const std::string task_log = task_log_for(task_id);
    try {
        const std::string line =
            ks_utils_common::mask_command_secrets(ks_utils_common::command_line_text(args));
        if (!quiet)
            log_line(task_log, KsLogLevel::Info, "Execute OS command: " + line);
        std::string collected;
        const int status = ks_utils_common::execute_program(args, collected);
        if (status == -1) {
            log_line(task_log, KsLogLevel::Error, "Couldn't execute OS command: " + line);
            return 1;
        }
        if (!quiet)
            log_output_lines(task_log, collected);
        output += collected;
        return status;
    } catch (const std::exception& e) {
        log_line(task_log, KsLogLevel::Error, e.what());
        return -1;
    }
}

int chattr_wrapper(const std::string& file, const std::string& attributes)
{
    static const char* const function = "int kestrova_common::chattr_wrapper(const string&, const string&)";
    if (file.empty() || attributes.empty()) {
        KsLog(KsLogLevel::Error) << function << ": Both arguments cannot be empty" << std::endl;
        return 1;
    }
    if (attributes[0] != '+' && attributes[0] != '-') {
        KsLog(KsLogLevel::Error) << function << ": Arguments should begin with either '+' or '-'"
                                 << std::endl;
        return 1;
    }
    std::string output;
    const int status =
        ks_utils_common::execute_program({"chattr", attributes, plain_file_argument(file)}, output);
    if (status == -1) {
        KsLog(KsLogLevel::Error) << function << ": Failed to open " << file << std::endl;
        return 1;
    }
    // chattr prints nothing when it succeeds; its exit status is not consulted.
    if (output.empty())
        return 0;
    KsLog(KsLogLevel::Error) << function << ": Something went wrong during executing command: " << output
                             << std::endl;
    return 1;
}

bool mute_file(std::string file, uint32_t task_id, int type)
{
    return change_immutable(file, task_id, type, true);
}

bool unmute_file(std::string file, uint32_t task_id, int type)
{
    return change_immutable(file, task_id, type, false);
}

bool send_signal(uint32_t task_id, int pid, int signal)
{
    if (pid == 0)
        return true;
    if (kill(pid, 0) != 0)
        return false;
    const std::string task_log = task_log_for(task_id);
    if (kill(pid, signal) != 0) {
        log_line(task_log, KsLogLevel::Error,
                 "No permissions to send signal the process: " + std::to_string(pid));
        return false;
    }
    const char* description = strsignal(signal);
    log_line(task_log, KsLogLevel::Info,
             std::string("Sent signal ") + (description ? description : "") +
                 " to the process: " + std::to_string(pid));
    return true;
}

bool terminate_process(const unsigned int& task_id, const pid_t& pid)
{
    if (pid == 0)
        return false;
    const std::string task_log = task_log_for(task_id);
    const std::string id = std::to_string(pid);
    if (kill(pid, 0) != 0) {
        log_line(task_log, KsLogLevel::Warning, "Process with pid:" + id + " does not exist");
        return false;
    }
    if (kill(pid, SIGTERM) != 0) {
        log_line(task_log, KsLogLevel::Error,
                 std::string("Error send signal:") + strsignal(SIGTERM) + " to process with pid:" + id);
        return false;
    }
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (kill(pid, 0) != 0) {
            const int err = errno;
            if (err == ESRCH) {
                log_line(task_log, KsLogLevel::Info, "Process with pid:" + id + " exited");
                return true;
            }
            log_line(task_log, KsLogLevel::Error,
                     "Error calling kill for process with pid:" + id + ", :" + error_text(err));
            return false;
        }
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    log_line(task_log, KsLogLevel::Error, "common terminating process pid:" + id + ", timeout");
    return false;
}

int create_digital_signature(const std::string& digest, const std::string& file,
                             const std::string& signature_file, const std::string& task_id)
{
    const std::string keys = install_root() + "/keys";
    // An argument vector: the file names are never read by a shell.
    const std::vector<std::string> args{"/usr/bin/openssl",
                                        "dgst",
                                        "-sign",
                                        keys + "/secret-key.pem",
                                        "-out",
                                        signature_file,
                                        "-" + digest,
                                        "-passin",
                                        "file:" + keys + "/master-key",
                                        plain_file_argument(file)};
    std::string output;
    const int status = exec_program(0, args, output, false);
    const std::string task_log = task_log_for(task_id);
    if (status == 0) {
        log_line(task_log, KsLogLevel::Info, "Create digital signature for " + file);
        return 0;
    }
    log_line(task_log, KsLogLevel::Error, "Can't create digital signature for " + file);
    log_line(task_log, KsLogLevel::Error, "Command: " + ks_utils_common::command_line_text(args));
    log_line(task_log, KsLogLevel::Error, output);
    return status;
}

} // namespace kestrova_common
