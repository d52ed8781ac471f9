// Start-up: from launch to the first frame of the manager's login page, next to a minimal QML
// window and a minimal Qt Quick Controls 2 login form on the same Qt. All run offscreen with the
// software scene graph, each launch with its own empty HOME and installation root, and are ended
// at their first frame by a library preloaded into them (exit_at_first_frame.cpp); each round runs
// the three, the first of them rotating, and the ratios are ours over each reference: the wall
// time, the CPU time the program used (all its threads, user and system), its minor page faults,
// which a loaded machine changes least, and the shared libraries it had loaded by its first frame. An earlier
// build of the manager, when named, runs in the same rounds as a fourth reference.
//   bench_startup [ksm program] [window program] [login form program] [earlier ksm program]
#include "rounds.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

// One launch: seconds from spawn to exit (negative when the program did not end cleanly), the
// CPU seconds it used, its minor page faults and the shared libraries loaded at its first frame.
struct Launch
{
    double wall = -1, cpu = 0, faults = 0, libraries = 0;
};

Launch launch(const std::string& program)
{
    char pattern[] = "/tmp/ksm-startup.XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (!dir)
        return {};
    const std::string base(dir);
    for (const char* sub : {"/home", "/root", "/run"})
        mkdir((base + sub).c_str(), 0700);
    std::vector<std::string> env;
    const char* replaced[] = {
        "HOME=",       "KESTROVA_ROOT=",        "XDG_RUNTIME_DIR=", "QT_QPA_PLATFORM=", "QT_QUICK_BACKEND=",
        "LD_PRELOAD=", "KSM_STARTUP_LIBRARIES="};
    for (char** e = environ; *e; ++e) {
        bool keep = true;
        for (const char* r : replaced)
            keep = keep && std::strncmp(*e, r, std::strlen(r)) != 0;
        if (keep)
            env.emplace_back(*e);
    }
    env.push_back("HOME=" + base + "/home");
    env.push_back("KESTROVA_ROOT=" + base + "/root");
    env.push_back("XDG_RUNTIME_DIR=" + base + "/run");
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back("QT_QUICK_BACKEND=software");
    env.push_back(std::string("LD_PRELOAD=") + EXIT_AT_FIRST_FRAME);
    const std::string librariesFile = base + "/libraries";
    env.push_back("KSM_STARTUP_LIBRARIES=" + librariesFile);
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string path = program;
    char* argv[] = {path.data(), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    int status = -1;
    rusage usage{};
    const double t = ksbench::seconds([&] {
        pid_t pid = 0;
        if (posix_spawn(&pid, path.c_str(), &quiet, nullptr, argv, envp.data()) == 0)
            wait4(pid, &status, 0, &usage);
    });
    posix_spawn_file_actions_destroy(&quiet);
    int libraries = 0;
    if (std::FILE* file = std::fopen(librariesFile.c_str(), "r")) {
        if (std::fscanf(file, "%d", &libraries) != 1)
            libraries = 0;
        std::fclose(file);
    }
    const std::string rm = "rm -rf '" + base + "'";
    if (std::system(rm.c_str()) != 0)
        std::fprintf(stderr, "could not remove %s\n", base.c_str());
    Launch l;
    l.wall = WIFEXITED(status) && WEXITSTATUS(status) == 0 ? t : -1;
    l.cpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
            double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    l.faults = double(usage.ru_minflt);
    l.libraries = libraries;
    if (libraries == 0) // the first frame was never reached
        l.wall = -1;
    return l;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string ours = argc > 1 ? argv[1] : KSM_PROGRAM;
    std::vector<std::string> programs{ours, argc > 2 ? argv[2] : REFERENCE_PROGRAM,
                                      argc > 3 ? argv[3] : LOGIN_REFERENCE_PROGRAM};
    if (argc > 4)
        programs.emplace_back(argv[4]);
    const int n = static_cast<int>(programs.size());
    bool failed = false;
    const int rounds = ksbench::rounds();
    std::vector<std::vector<Launch>> launches(n);
    for (int round = -1; round < rounds; ++round) { // round -1 warms up
        std::vector<Launch> l(n);
        for (int k = 0; k < n; ++k) {
            const int which = (std::max(round, 0) + k) % n;
            l[which] = launch(programs[which]);
            failed = failed || l[which].wall < 0;
        }
        if (round >= 0)
            for (int k = 0; k < n; ++k)
                launches[k].push_back(l[k]);
    }
    if (failed) {
        std::fprintf(stderr, "a program did not reach its first frame and end cleanly\n");
        return 1;
    }
    auto figures = [&](int program, double Launch::*member, double scale) {
        std::vector<double> v;
        for (const Launch& l : launches[program])
            v.push_back(l.*member * scale);
        return v;
    };
    auto ratios = [&](int reference, double Launch::*member) {
        std::vector<double> r;
        for (int i = 0; i < rounds; ++i)
            r.push_back(launches[0][i].*member / (launches[reference][i].*member));
        return ksbench::spread(r);
    };
    std::printf("Start-up to the first frame (lower is faster): %d rounds after a warm-up, the first program "
                "rotating; offscreen, software scene graph, empty HOME and root\n",
                rounds);
    const char* const names[] = {"ksm", "minimal QML window", "minimal login form", "earlier ksm"};
    const struct
    {
        const char* what;
        double Launch::*member;
        double scale;
        const char* unit;
    } measures[] = {
        {"wall", &Launch::wall, 1e3, "ms"},
        {"CPU", &Launch::cpu, 1e3, "ms"},
        {"page faults", &Launch::faults, 1, ""},
        {"shared libraries at the first frame", &Launch::libraries, 1, ""},
    };
    for (const auto& m : measures) {
        std::printf("  %s:\n", m.what);
        for (int k = 1; k < n; ++k) {
            const std::string label = std::string("ksm / ") + names[k];
            const bool timed = m.member != &Launch::libraries;
            ksbench::printSpread(label.c_str(), ratios(k, m.member), "x",
                                 k == 2 && timed ? "(Qt Quick Controls 2; target median <= 1.25)"
                                 : k == 3        ? programs[3].c_str()
                                                 : "");
        }
        for (int k = 0; k < n; ++k)
            ksbench::printSpread(names[k], ksbench::spread(figures(k, m.member, m.scale)), m.unit, "");
    }
    return 0;
}
