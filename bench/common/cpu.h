#pragma once
// CPU time on both ends of an exchange: this process's, and that of a peer process on the same
// machine (a catalogue backend, the substitute server), so that a benchmark counts what every side
// pays.
#include <dirent.h>

#include <ctime>
#include <fstream>
#include <string>

namespace ksbench {

// This process's CPU time, all its threads, in nanoseconds.
inline long long selfCpuNs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// CPU time another process has run, all its threads (each one's schedstat's first field), in
// nanoseconds; 0 once it is gone.
inline long long peerCpuNs(int pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir)
        return 0;
    long long ns = 0;
    while (const dirent* e = readdir(dir)) {
        if (e->d_name[0] == '.')
            continue;
        std::ifstream in(tasks + "/" + e->d_name + "/schedstat");
        long long task = 0;
        if (in >> task)
            ns += task;
    }
    closedir(dir);
    return ns;
}

} // namespace ksbench
