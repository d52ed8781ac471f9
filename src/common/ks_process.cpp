#include "ks_process.h"

#include <boost/algorithm/string/split.hpp>
#include <boost/algorithm/string/trim.hpp>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace ks_utils_common {

namespace {

bool is_plain_shell_word(const std::string& arg)
{
    if (arg.empty())
        return false;
    for (unsigned char c : arg)
        if (!(std::isalnum(c) || std::strchr("_@%+=:,./-", c) != nullptr))
            return false;
    return true;
}

} // namespace

int execute_command(const std::string& command, std::string& output)
{
    try {
        const std::string line = command + " 2>&1";
        FILE* pipe = popen(line.c_str(), "r");
        if (pipe == nullptr) {
            std::cerr << "Couldn't start OS command: " << mask_command_secrets(line) << std::endl;
            return 1;
        }
        char buffer[1024];
        while (std::fgets(buffer, sizeof(buffer), pipe) != nullptr)
            output += buffer;
        const int status = pclose(pipe);
        // A command killed by a signal, and a failed close, give 0 here.
        return status / 256;
    } catch (const std::exception& e) {
        std::cerr << "ks_utils_common::execute_command: error: " << e.what() << std::endl;
        return -1;
    }
}

int execute_program(const std::vector<std::string>& args, std::string& output)
{
    if (args.empty() || args.front().empty())
        return -1;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);

    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        // As a shell would: the reason in the output and the status for "cannot execute".
        output += args.front() + ": " + std::strerror(rc) + "\n";
        return 127;
    }
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fds[0], buffer, sizeof(buffer));
        if (n > 0)
            output.append(buffer, static_cast<std::size_t>(n));
        else if (n < 0 && errno == EINTR)
            continue;
        else
            break;
    }
    close(fds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return 0;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 0;
}

std::string command_line_text(const std::vector<std::string>& args)
{
    std::string text;
    for (const auto& arg : args) {
        if (!text.empty())
            text += ' ';
        if (is_plain_shell_word(arg)) {
            text += arg;
            continue;
        }
        text += '\'';
        for (char c : arg) {
            if (c == '\'')
                text += "'\\''";
            else
                text += c;
        }
        text += '\'';
    }
    return text;
}

namespace {

// The blanks of the patterns the masks replace (\s in the C locale).
bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A secret that follows its key at `from` ends at the returned position, or npos when none follows.
using secret_end = size_t (*)(const std::string& text, size_t from);

size_t unquoted_secret_end(const std::string& text, size_t from)
{
    size_t end = from;
    while (end < text.size() && !is_blank(text[end]))
        ++end;
    return end > from ? end : std::string::npos;
}

// 'text' or "text", whatever they hold, else a word.
size_t shell_quoted_secret_end(const std::string& text, size_t from)
{
    if (from < text.size() && (text[from] == '\'' || text[from] == '"')) {
        const size_t close = text.find(text[from], from + 1);
        if (close != std::string::npos)
            return close + 1;
    }
    return unquoted_secret_end(text, from);
}

// 'text' with backslash escapes (a backslash takes the next character, except a line end), else
// a word.
size_t escaped_secret_end(const std::string& text, size_t from)
{
    if (from < text.size() && text[from] == '\'') {
        for (size_t i = from + 1; i < text.size(); ++i) {
            if (text[i] == '\'')
                return i + 1;
            if (text[i] != '\\')
                continue;
            if (i + 1 == text.size() || text[i + 1] == '\n' || text[i + 1] == '\r')
                break;
            ++i;
        }
    }
    return unquoted_secret_end(text, from);
}

// `key` is lower case; any case matches it when asked, in ASCII only, as the patterns did.
bool key_at(const std::string& text, size_t at, const std::string& key, bool any_case)
{
    if (text.size() - at < key.size())
        return false;
    for (size_t i = 0; i < key.size(); ++i) {
        const char c = text[at + i];
        if (c != key[i] && !(any_case && c >= 'A' && c <= 'Z' && c - 'A' + 'a' == key[i]))
            return false;
    }
    return true;
}

// Every `key` followed by a secret, left to right, keeps the key and gets "***" for the secret.
std::string mask_after(const std::string& text, const std::string& key, bool any_case, secret_end end_of)
{
    std::string out;
    size_t copied = 0;
    size_t at = 0;
    while (at + key.size() <= text.size()) {
        if (key_at(text, at, key, any_case)) {
            const size_t end = end_of(text, at + key.size());
            if (end != std::string::npos) {
                out.append(text, copied, at + key.size() - copied);
                out += "***";
                copied = at = end;
                continue;
            }
        }
        ++at;
    }
    return out.append(text, copied, std::string::npos);
}

} // namespace

// Checked by hand, as the patterns (pass:)[^\s]+, (PGPASSWORD=)('[^']*'|"[^"]*"|[^\s]+) and
// (password=)('(\\.|[^'\\])*'|[^\s]+) (any case) would replace, in that order: the pattern
// engine recursed once per character and a long command line overflowed the stack.
std::string mask_command_secrets(const std::string& command)
{
    std::string text = mask_after(command, "pass:", false, unquoted_secret_end);
    text = mask_after(text, "PGPASSWORD=", false, shell_quoted_secret_end);
    return mask_after(text, "password=", true, escaped_secret_end);
}

bool send_signal(int pid, int signal)
{
    if (pid == 0)
        return true;
    if (kill(pid, 0) != 0)
        return false;
    if (kill(pid, signal) == 0) {
        std::cout << "sent signal " << signal << " to the process: " << pid << std::endl;
        return true;
    }
    std::cout << "No permissions to send signal " << signal << " the process: " << pid << std::endl;
    return false;
}

bool terminate_process(const int& pid)
{
    if (pid == 0)
        return false;
    if (kill(pid, 0) != 0) {
        std::cerr << "Process with pid:" << pid << " does not exist" << std::endl;
        return false;
    }
    if (kill(pid, SIGTERM) != 0) {
        std::cerr << " Error send signal:" << strsignal(SIGTERM) << " to process with pid:" << pid
                  << std::endl;
        return false;
    }
    if (kill(pid, 0) == 0) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        if (kill(pid, SIGKILL) == 0)
            return true;
        const int err = errno;
        // The process ended during the wait: it is gone, which is what was asked for.
        if (err == ESRCH)
            return true;
        std::cerr << "Error calling kill SIGKILL for process with pid:" << pid << ", :" << std::strerror(err)
                  << std::endl;
        return false;
    }
    const int err = errno;
    if (err == ESRCH) {
        std::cerr << "Process with pid:" << pid << " exited" << std::endl;
        return true;
    }
    std::cerr << "Error calling kill for process with pid:" << pid << ", :" << std::strerror(err)
              << std::endl;
    return false;
}

void kill_childs(int pid)
{
    try {
        // Only the direct children of pid; exit status 1 when there is none.
        std::string output;
        const int status = execute_command("ps -o pid= --ppid " + std::to_string(pid), output);
        if (status == 0) {
            std::vector<std::string> pieces;
            boost::algorithm::split(pieces, output, [](char c) { return c == '\n'; });
            std::vector<int> children;
            for (auto& piece : pieces) {
                boost::algorithm::trim(piece);
                if (!piece.empty())
                    children.push_back(std::stoi(piece));
            }
            for (int child : children)
                kill_childs(child);
            return;
        }
        if (terminate_process(pid))
            std::cout << "PID was terminated: " << pid << std::endl;
        else
            std::cout << "Error terminate PID: " << pid << std::endl;
    } catch (const std::exception& e) {
        std::cerr << "ks_utils_common::kill_childs: error: " << e.what() << std::endl;
    }
}

void disable_echo(int fd, termios& saved)
{
    tcgetattr(fd, &saved);
    termios changed = saved;
    changed.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(fd, TCSANOW, &changed);
}

int restore_terminal(int fd, const termios& saved)
{
    return tcsetattr(fd, TCSANOW, &saved);
}

int read_key()
{
    termios saved{};
    tcgetattr(STDIN_FILENO, &saved);
    termios raw = saved;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    const int c = std::getchar();
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    return c;
}

int read_hidden_line(std::string& line)
{
    termios saved{};
    disable_echo(STDIN_FILENO, saved);
    std::getline(std::cin, line);
    std::cin.clear();
    std::cout << std::endl;
    return restore_terminal(STDIN_FILENO, saved);
}

} // namespace ks_utils_common
