// Report servers, report targets and CEF audit reporting: the rows the real server writes for
// each request, and its refusal when a request names a row that does not exist.
#include "answers.h"

#include <vector>

namespace {

// Needed only for the text that cefSwitch sends back; incoming requests are cut by splitFields.
const std::string SEP = ":PWD_SEPARATE:";
const std::string DONE = "REPORT ACTION DONE";
const std::string FAILURE = "REPORT ACTION FAILURE:";
const std::string CEF_DONE = "CEF REPORTING DONE";
const std::string CEF_INFO = "CEF REPORTING INFO:";
const std::string CEF_FAILURE = "CEF REPORTING FAILURE:";

bool startsWith(const std::string& s, const std::string& prefix)
{
    return s.compare(0, prefix.size(), prefix) == 0;
}

Reply keyword(std::string text)
{
    return Reply{std::move(text), std::nullopt, 0};
}

// The arguments after user and password.
std::vector<std::string> arguments(const std::string& request)
{
    // The keyword is not cut off first, so it goes away with the first two fields. Short requests
    // give an empty list.
    std::vector<std::string> f = splitFields(request);
    return f.size() > 2 ? std::vector<std::string>(f.begin() + 2, f.end()) : std::vector<std::string>();
}

std::string arg(const std::vector<std::string>& a, std::size_t i)
{
    return i < a.size() ? a[i] : std::string();
}

bool isNumber(const std::string& s)
{
    // Nine digits at most keeps the value below the upper limit of a PostgreSQL integer,
    // 2147483647, so the casts in the statements cannot overflow.
    if (s.empty() || s.size() > 9)
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Only "1" and "0" count as flags. They become the words that the boolean casts in the SQL read;
// anything else gives nothing, which addTarget refuses.
std::optional<std::string> boolOf(const std::string& s)
{
    if (s == "1")
        return std::string("true");
    if (s == "0")
        return std::string("false");
    return std::nullopt;
}

// Runs a statement that must touch a row; true when it did.
bool touched(const CatalogueAccess& c, const std::string& sql,
             const std::vector<std::optional<std::string>>& p)
{
    // The clause is appended to the text, so the statement must not end in a semicolon or have its
    // own RETURNING. A failed statement and one that matched no row both give false, and callers
    // cannot tell them apart.
    const auto rows = c.execute(sql + " RETURNING 1", p);
    return rows && !rows->empty();
}

Reply addServer(const CatalogueAccess& c, const std::vector<std::string>& a)
{
    // Host, port, connection type and description; the description may be empty but must be sent.
    // Inserting through a SELECT on connection_types means that an unknown type adds no row, which
    // touched reports as false.
    if (a.size() != 4 || !isNumber(a[1]) || !isNumber(a[2]) || a[0].empty())
        return keyword(FAILURE + "bad report server arguments");
    if (!touched(c,
                 "INSERT INTO report_servers (host, port, connection_type, description) "
                 "SELECT $1, $2::integer, id, $4 FROM connection_types WHERE id = $3::integer",
                 {a[0], a[1], a[2], a[3]}))
        return keyword(FAILURE + "no connection type " + a[2] + " or a bad port");
    return keyword(DONE);
}

Reply removeServer(const CatalogueAccess& c, const std::vector<std::string>& a)
{
    const std::string id = arg(a, 0);
    if (!isNumber(id))
        return keyword(FAILURE + "bad report server id");
    // The check has to come before the delete, so that no target is left pointing at a removed
    // server. A failed lookup is treated like a server in use, and nothing is deleted.
    const auto users = c.execute("SELECT 1 FROM report_targets WHERE report_server = $1::integer", {id});
    if (!users || !users->empty())
        return keyword(FAILURE + "report server " + id + " is used by a report target");
    if (!touched(c, "DELETE FROM report_servers WHERE id = $1::integer", {id}))
        return keyword(FAILURE + "no report server " + id);
    return keyword(DONE);
}

Reply addTarget(const CatalogueAccess& c, const std::vector<std::string>& a)
{
    // Server, protocol, format, TLS flag, certificate, enabled flag and description, exactly
    // seven.
    if (a.size() != 7 || !isNumber(a[0]) || !isNumber(a[1]) || !isNumber(a[2]))
        return keyword(FAILURE + "bad report target arguments");
    const auto tls = boolOf(a[3]);
    const auto enabled = boolOf(a[5]);
    // TLS needs a certificate. With TLS off, a certificate that was sent anyway is ignored and
    // NULL is stored.
    if (!tls || !enabled || (*tls == "true" && a[4].empty()))
        return keyword(FAILURE + "bad report target arguments");
    // The three tables are joined only to prove that each id exists: if one is missing, the SELECT
    // is empty and no target is added.
    if (!touched(c,
                 "INSERT INTO report_targets (report_server, report_protocol, report_format, tls_used, "
                 "tls_certificate, is_enabled, description) SELECT s.id, p.id, f.id, $4::boolean, $5, "
                 "$6::boolean, $7 FROM report_servers s, report_protocols p, report_formats f "
                 "WHERE s.id = $1::integer AND p.id = $2::integer AND f.id = $3::integer",
                 {a[0], a[1], a[2], *tls, *tls == "true" ? std::optional<std::string>(a[4]) : std::nullopt,
                  *enabled, a[6]}))
        return keyword(FAILURE + "no such report server, protocol or format");
    return keyword(DONE);
}

// Shared by remove, enable and disable. The statement may use only $1, the target id, and the last
// argument ends the refusal, as in "no report target 5 to enable".
Reply targetRow(const CatalogueAccess& c, const std::string& sql, const std::vector<std::string>& a,
                const std::string& what)
{
    const std::string id = arg(a, 0);
    if (!isNumber(id) || !touched(c, sql, {id}))
        return keyword(FAILURE + "no report target " + id + what);
    return keyword(DONE);
}

// The target that carries CEF reporting, if any.
std::optional<std::string> cefTarget(const CatalogueAccess& c)
{
    // cefAdd keeps this table to one row through its conflict on "single", so the first row is the
    // current target.
    const auto rows = c.execute("SELECT target FROM cef_reporting");
    if (!rows || rows->empty() || (*rows)[0].empty())
        return std::nullopt;
    return (*rows)[0][0];
}

Reply cefAdd(const CatalogueAccess& c, const std::vector<std::string>& a)
{
    const std::string id = arg(a, 0);
    if (!isNumber(id))
        return keyword(CEF_FAILURE + "bad report target id");
    // Reads the format first, so that an unknown target and a target with another format get
    // different refusals.
    const auto format = c.execute(
        "SELECT f.report_name FROM report_targets t JOIN report_formats f ON f.id = t.report_format "
        "WHERE t.id = $1::integer",
        {id});
    if (!format || format->empty())
        return keyword(CEF_FAILURE + "no report target " + id);
    if ((*format)[0][0] != "CEF")
        return keyword(CEF_FAILURE + "report target " + id + " does not use the CEF format");
    // One target at a time carries the audit events.
    if (!c.execute("INSERT INTO cef_reporting (target) VALUES ($1::integer) ON CONFLICT (single) DO UPDATE "
                   "SET target = EXCLUDED.target",
                   {id}))
        return keyword(CEF_FAILURE + "report target " + id + " was not taken");
    return keyword(CEF_DONE);
}

// Takes away only the link; the report target stays in report_targets with its enabled state
// unchanged.
Reply cefRemove(const CatalogueAccess& c)
{
    if (!touched(c, "DELETE FROM cef_reporting", {}))
        return keyword(CEF_FAILURE + "no report target carries CEF reporting");
    return keyword(CEF_DONE);
}

// Switches the CEF target itself and tells which target and state it now has.
Reply cefSwitch(const CatalogueAccess& c, bool on)
{
    const auto target = cefTarget(c);
    if (!target)
        return keyword(CEF_FAILURE + "no report target carries CEF reporting");
    // Writes the same is_enabled column as REPORT TARGET ENABLE and DISABLE, so either way of
    // switching overrides the other.
    if (!touched(c, "UPDATE report_targets SET is_enabled = $2::boolean WHERE id = $1::integer",
                 {*target, std::string(on ? "true" : "false")}))
        return keyword(CEF_FAILURE + "report target " + *target + " was not switched");
    // For target 5 switched on, the reply is "CEF REPORTING INFO:5:PWD_SEPARATE:enabled".
    return keyword(CEF_INFO + *target + SEP + (on ? "enabled" : "disabled"));
}

} // namespace

Answer answerReports(const std::string& request, const ServerSettings& settings)
{
    const CatalogueAccess& c = settings.catalogue;
    // Split once before the keyword is known. Removing or switching CEF reporting uses none of
    // these arguments, since the target comes from the catalogue.
    const std::vector<std::string> a = arguments(request);
    if (startsWith(request, "REPORT SERVER ADD:"))
        return addServer(c, a);
    if (startsWith(request, "REPORT SERVER REMOVE:"))
        return removeServer(c, a);
    if (startsWith(request, "REPORT TARGET ADD:"))
        return addTarget(c, a);
    if (startsWith(request, "REPORT TARGET REMOVE:"))
        return targetRow(c, "DELETE FROM report_targets WHERE id = $1::integer", a, "");
    if (startsWith(request, "REPORT TARGET ENABLE:"))
        return targetRow(c, "UPDATE report_targets SET is_enabled = true WHERE id = $1::integer", a,
                         " to enable");
    if (startsWith(request, "REPORT TARGET DISABLE:"))
        return targetRow(c, "UPDATE report_targets SET is_enabled = false WHERE id = $1::integer", a,
                         " to disable");
    if (startsWith(request, "CEF REPORTING ADD:"))
        return cefAdd(c, a);
    if (startsWith(request, "CEF REPORTING REMOVE:"))
        return cefRemove(c);
    if (startsWith(request, "CEF REPORTING ENABLE:"))
        return cefSwitch(c, true);
    if (startsWith(request, "CEF REPORTING DISABLE:"))
        return cefSwitch(c, false);
    return std::nullopt;
}
