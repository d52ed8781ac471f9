#include "host_heartbeat.h"

#include <algorithm>
#include <optional>

namespace {

// One statement, one time stamp for every table. A host counts as on line while its last contact
// lies less than the timeout in the past. A host renewed last time is renewed again whatever the
// clock says since, so a server held up longer than the timeout loses none of them; a host whose
// contact someone changed since is judged by its new value. A media server's machine is also a
// client of the system: while the media server is in touch, so is the client of the same host
// name. A client in touch says nothing of a media server on its machine.
const char* kRenewal =
    "WITH m AS (UPDATE media_servers SET last_online = localtimestamp "
    "           WHERE localtimestamp - last_online < make_interval(secs => $1::double precision) "
    "              OR last_online = $2::timestamp RETURNING hostname), "
    "     c AS (UPDATE clients SET last_online = localtimestamp "
    "           WHERE localtimestamp - last_online < make_interval(secs => $1::double precision) "
    "              OR last_online = $2::timestamp OR hostname IN (SELECT hostname FROM m) RETURNING 1) "
    "SELECT localtimestamp::text";

} // namespace

HostHeartbeat::HostHeartbeat(boost::asio::io_context& io, CatalogueAccess catalogue,
                             unsigned aliveTimeoutSeconds)
    : catalogue_(std::move(catalogue)), aliveTimeout_(aliveTimeoutSeconds), job_(io, [this] { return beat(); })
{
}

std::chrono::milliseconds HostHeartbeat::period() const
{
    return std::max(std::chrono::milliseconds(100), std::chrono::milliseconds(aliveTimeout_ * 1000LL / 4));
}

std::chrono::milliseconds HostHeartbeat::beat()
{
    const std::optional<std::string> last = lastStamp_.empty() ? std::nullopt : std::optional(lastStamp_);
    // A catalogue that does not answer is tried again at the next beat.
    if (const auto rows = catalogue_.execute(kRenewal, {std::to_string(aliveTimeout_), last});
        rows && !rows->empty() && !rows->front().empty())
        lastStamp_ = rows->front().front();
    return period();
}
