#pragma once
// The host and its network: host name, host part of a service URL and whether it resolves,
// the backup system's services in the resolver, the running server's pid from its lock file,
// and the current time.
#include "ks_version.h"

#include <ctime>
#include <string>
#include <sys/ipc.h>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace kestrova_common {

std::string get_hostname();
std::string get_local_hostname();
// The host (lower case) of an http or https URL into out.second; true when it is not empty.
bool get_host_from_url(const std::string& url, std::pair<std::string, std::string>& out);
bool check_service_availability(const std::string& url);
bool resolve_host(const std::string& host, const std::string& service, bool verbose);
// Every service name resolves on the local host.
bool check_services(const std::vector<std::string>& services);

// "/tmp/Kestrova-server-<major>-<minor>-<key>".
std::string server_lock_file_name(const version_triple& version, key_t key);
// -1 when no server lock file exists (silently) or it cannot be read (logged).
pid_t get_server_pid_from_lockfile();

bool get_system_time(time_t* t);
// "%Y-%m-%dT%H:%M:%S.000000Z", read as UTC.
bool parse_iso_time(const std::string& text, time_t* t);
// The current time (seconds since the epoch, which counts in UTC).
time_t get_utc_time();

} // namespace kestrova_common
