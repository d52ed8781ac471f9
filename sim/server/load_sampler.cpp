#include "load_sampler.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// One statement: a row for every media server on line, and the period to wait for the next. The
// processor times are seconds within the period (the manager shows them as a share of it), the
// resident memory KiB and the network load bytes a second, round the demo's own samples.
const char* kSample =
    "WITH g AS (SELECT GREATEST(1, COALESCE((SELECT CAST(value AS double precision) FROM "
    "global_configuration "
    "                                        WHERE param = 'monitoring_period'), 1)) AS period), "
    "     s AS (INSERT INTO kestrova_server_system_monitoring (media_server, event_time, cpu_stime, "
    "cpu_utime, "
    "             in_block_operations, out_block_operations, max_resident, net_load) "
    "           SELECT id, localtimestamp, g.period * (0.04 + 0.05 * random()), g.period * (0.1 + 0.1 * "
    "random()), "
    "                  (50 + 300 * random())::bigint, (20 + 200 * random())::bigint, "
    "                  (1310720 + 524288 * random())::bigint, (1048576 + 8388608 * random())::bigint "
    "           FROM media_servers, g "
    "           WHERE localtimestamp - last_online < make_interval(secs => $1::double precision) "
    "           ORDER BY id RETURNING 1) "
    "SELECT period FROM g";

} // namespace

LoadSampler::LoadSampler(boost::asio::io_context& io, CatalogueAccess catalogue, unsigned aliveTimeoutSeconds)
    : catalogue_(std::move(catalogue)), aliveTimeout_(aliveTimeoutSeconds), job_(io, [this] { return sample(); })
{
}

std::chrono::milliseconds LoadSampler::sample()
{
    // A catalogue that does not answer is tried again a second later.
    double period = 1;
    if (const auto rows = catalogue_.execute(kSample, {std::to_string(aliveTimeout_)});
        rows && !rows->empty() && !rows->front().empty()) {
        try {
            period = std::stod(rows->front().front());
        } catch (const std::exception&) {
        }
    }
    return std::chrono::milliseconds(static_cast<long long>(std::llround(std::max(1.0, period) * 1000)));
}
