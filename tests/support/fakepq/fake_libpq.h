#pragma once
// libpq for the table model's reads, answered by a scripted server: a test or a fuzz target hands
// ResultData::fetch replies no real catalogue sends. Its objects define the libpq functions a
// read calls, so the program's calls reach these rather than libpq's; each hands any other
// connection or result on to libpq, and what a read does not call is libpq's alone.
#include <optional>
#include <string>
#include <vector>

struct pg_conn;

namespace fakepq {

using Cell = std::optional<std::string>; // no value for NULL

// What the server answers to the next statement.
struct Reply
{
    std::vector<unsigned> types;         // the statement's columns, by type oid
    std::vector<std::string> copyData;   // a binary copy's messages, its header first
    std::vector<std::vector<Cell>> rows; // the rows of a read by the extended protocol
};

void serve(Reply reply);
// The connection the reply is served on.
pg_conn* connection();

} // namespace fakepq
