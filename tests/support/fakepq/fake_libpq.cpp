#include "fake_libpq.h"

#include "libpq.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>

struct pg_conn
{
};

namespace fakepq {

namespace {

// Each cell in a block of its own, of its length and a NUL as libpq keeps it: a read past a cell
// is a read past the block.
struct StoredCell
{
    std::unique_ptr<char[]> bytes;
    int length = -1;
};

struct Result
{
    ExecStatusType status = PGRES_COMMAND_OK;
    std::vector<unsigned> types;
    int format = 0;
    std::vector<std::vector<StoredCell>> rows;
};

struct Server
{
    pg_conn conn;
    Reply reply;
    std::deque<Result*> results; // the results of the statement under way
    size_t copied = 0;           // the copy's messages taken
};

Server& server()
{
    static Server s;
    return s;
}

Result* result(const pg_result* r)
{
    return reinterpret_cast<Result*>(const_cast<pg_result*>(r));
}

PGresult* made(Result* r)
{
    return reinterpret_cast<PGresult*>(r);
}

Result* described(ExecStatusType status)
{
    auto* r = new Result;
    r->status = status;
    r->types = server().reply.types;
    return r;
}

void clear(PGresult* r)
{
    delete result(r);
}

ExecStatusType status(const PGresult* r)
{
    return r ? result(r)->status : PGRES_FATAL_ERROR;
}

PGresult* prepare(PGconn*, const char*, const char*, int, const Oid*)
{
    return made(described(PGRES_COMMAND_OK));
}

PGresult* describePrepared(PGconn*, const char*)
{
    return made(described(PGRES_COMMAND_OK));
}

int sendQuery(PGconn*, const char* query)
{
    Server& s = server();
    s.copied = 0;
    if (std::strncmp(query, "COPY", 4) == 0) {
        s.results.push_back(described(PGRES_COPY_OUT));
        s.results.back()->format = 1;
        s.results.push_back(new Result);
        return 1;
    }
    // Other statements are not served.
    s.results.push_back(new Result{PGRES_FATAL_ERROR, {}, 0, {}});
    return 1;
}

int sendQueryPrepared(PGconn*, const char*, int, const char* const*, const int*, const int*, int resultFormat)
{
    Server& s = server();
    for (const std::vector<Cell>& row : s.reply.rows) {
        Result* r = described(PGRES_SINGLE_TUPLE);
        r->format = resultFormat;
        // A row holds a cell, or a NULL, for every column.
        std::vector<StoredCell> cells(r->types.size());
        for (size_t c = 0; c < std::min(row.size(), cells.size()); ++c) {
            if (!row[c])
                continue;
            cells[c].length = int(row[c]->size());
            cells[c].bytes.reset(new char[row[c]->size() + 1]);
            std::memcpy(cells[c].bytes.get(), row[c]->data(), row[c]->size());
            cells[c].bytes[row[c]->size()] = '\0';
        }
        r->rows.push_back(std::move(cells));
        s.results.push_back(r);
    }
    Result* end = described(PGRES_TUPLES_OK);
    end->format = resultFormat;
    s.results.push_back(end);
    return 1;
}

PGresult* getResult(PGconn*)
{
    Server& s = server();
    if (s.results.empty())
        return nullptr;
    Result* r = s.results.front();
    s.results.pop_front();
    return made(r);
}

int getCopyData(PGconn*, char** buffer, int)
{
    Server& s = server();
    if (s.copied >= s.reply.copyData.size())
        return -1;
    const std::string& message = s.reply.copyData[s.copied++];
    *buffer = static_cast<char*>(std::malloc(message.size() + 1));
    std::memcpy(*buffer, message.data(), message.size());
    (*buffer)[message.size()] = '\0';
    return int(message.size());
}

// A cell of a result's row; libpq gives a NULL as an empty text.
const StoredCell& cell(const PGresult* r, int row, int column)
{
    return result(r)->rows.at(size_t(row)).at(size_t(column));
}

} // namespace

void serve(Reply reply)
{
    Server& s = server();
    for (Result* r : s.results)
        delete r;
    s.results.clear();
    s.copied = 0;
    s.reply = std::move(reply);
}

pg_conn* connection()
{
    return &server().conn;
}

} // namespace fakepq

namespace KSGUI {

const LibPq& libpq()
{
    static const LibPq functions = [] {
        LibPq f{};
#define KSGUI_LIBPQ_REAL(name) f.name = &::name;
        KSGUI_LIBPQ_FUNCTIONS(KSGUI_LIBPQ_REAL)
#undef KSGUI_LIBPQ_REAL
        using namespace fakepq;
        f.PQclear = clear;
        f.PQresultStatus = status;
        f.PQprepare = prepare;
        f.PQdescribePrepared = describePrepared;
        f.PQsendQuery = sendQuery;
        f.PQsendQueryPrepared = sendQueryPrepared;
        f.PQsetSingleRowMode = [](PGconn*) { return 1; };
        f.PQgetResult = getResult;
        f.PQgetCopyData = getCopyData;
        f.PQerrorMessage = [](const PGconn*) -> char* { return const_cast<char*>(""); };
        f.PQtransactionStatus = [](const PGconn*) { return PQTRANS_IDLE; };
        f.PQresultErrorMessage = [](const PGresult* r) -> char* {
            return const_cast<char*>(status(r) == PGRES_FATAL_ERROR ? "not served" : "");
        };
        f.PQresultErrorField = [](const PGresult*, int) -> char* { return nullptr; };
        f.PQnfields = [](const PGresult* r) { return int(result(r)->types.size()); };
        f.PQftype = [](const PGresult* r, int c) { return Oid(result(r)->types.at(size_t(c))); };
        f.PQfformat = [](const PGresult* r, int) { return result(r)->format; };
        f.PQntuples = [](const PGresult* r) { return int(result(r)->rows.size()); };
        f.PQgetlength = [](const PGresult* r, int row, int c) { return std::max(cell(r, row, c).length, 0); };
        f.PQgetisnull = [](const PGresult* r, int row, int c) { return int(cell(r, row, c).length < 0); };
        f.PQgetvalue = [](const PGresult* r, int row, int c) -> char* {
            const StoredCell& v = cell(r, row, c);
            return v.bytes ? v.bytes.get() : const_cast<char*>("");
        };
        return f;
    }();
    return functions;
}

} // namespace KSGUI
