#include "fake_libpq.h"

#include <libpq-fe.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <unordered_set>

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
    std::deque<Result*> results;          // the results of the statement under way
    std::unordered_set<const void*> made; // the results handed out and not yet cleared
    size_t copied = 0;                    // the copy's messages taken
};

Server& server()
{
    static Server s;
    return s;
}

bool served(const PGconn* conn)
{
    return conn == &server().conn;
}

// The result made here, or null for one of libpq's own.
Result* served(const PGresult* r)
{
    return server().made.count(r) ? reinterpret_cast<Result*>(const_cast<PGresult*>(r)) : nullptr;
}

Result* described(ExecStatusType status)
{
    auto* r = new Result;
    r->status = status;
    r->types = server().reply.types;
    return r;
}

PGresult* handed(Result* r)
{
    server().made.insert(r);
    return reinterpret_cast<PGresult*>(r);
}

// libpq's own definition of a function this file defines in its place.
void* next(const char* name)
{
    void* f = dlsym(RTLD_NEXT, name);
    if (!f) {
        std::fprintf(stderr, "fakepq: libpq has no %s\n", name);
        std::abort();
    }
    return f;
}

// A cell of a result's row.
const StoredCell& cell(const Result* r, int row, int column)
{
    return r->rows.at(size_t(row)).at(size_t(column));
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

#define LIBPQ(name)                                                                                          \
    ([] {                                                                                                    \
        static const auto f = reinterpret_cast<decltype(&::name)>(fakepq::next(#name));                      \
        return f;                                                                                            \
    }())

using namespace fakepq;

// The functions a read calls, defined here in place of libpq's: the program's calls reach these.
// Each serves the scripted connection and its results, and hands anything else to libpq.
extern "C" {

void PQclear(PGresult* res)
{
    if (Result* r = served(res)) {
        server().made.erase(r);
        delete r;
        return;
    }
    LIBPQ(PQclear)(res);
}

ExecStatusType PQresultStatus(const PGresult* res)
{
    if (const Result* r = served(res))
        return r->status;
    return LIBPQ(PQresultStatus)(res);
}

PGresult* PQprepare(PGconn* conn, const char* stmtName, const char* query, int nParams, const Oid* paramTypes)
{
    if (!served(conn))
        return LIBPQ(PQprepare)(conn, stmtName, query, nParams, paramTypes);
    return handed(described(PGRES_COMMAND_OK));
}

PGresult* PQdescribePrepared(PGconn* conn, const char* stmt)
{
    if (!served(conn))
        return LIBPQ(PQdescribePrepared)(conn, stmt);
    return handed(described(PGRES_COMMAND_OK));
}

int PQsendQuery(PGconn* conn, const char* query)
{
    if (!served(conn))
        return LIBPQ(PQsendQuery)(conn, query);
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

int PQsendQueryPrepared(PGconn* conn, const char* stmtName, int nParams, const char* const* paramValues,
                        const int* paramLengths, const int* paramFormats, int resultFormat)
{
    if (!served(conn))
        return LIBPQ(PQsendQueryPrepared)(conn, stmtName, nParams, paramValues, paramLengths, paramFormats,
                                          resultFormat);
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

int PQsetSingleRowMode(PGconn* conn)
{
    return served(conn) ? 1 : LIBPQ(PQsetSingleRowMode)(conn);
}

PGresult* PQgetResult(PGconn* conn)
{
    if (!served(conn))
        return LIBPQ(PQgetResult)(conn);
    Server& s = server();
    if (s.results.empty())
        return nullptr;
    Result* r = s.results.front();
    s.results.pop_front();
    return handed(r);
}

int PQgetCopyData(PGconn* conn, char** buffer, int async)
{
    if (!served(conn))
        return LIBPQ(PQgetCopyData)(conn, buffer, async);
    Server& s = server();
    if (s.copied >= s.reply.copyData.size())
        return -1;
    const std::string& message = s.reply.copyData[s.copied++];
    // Freed by libpq's PQfreemem, as libpq's own buffers are.
    *buffer = static_cast<char*>(std::malloc(message.size() + 1));
    std::memcpy(*buffer, message.data(), message.size());
    (*buffer)[message.size()] = '\0';
    return int(message.size());
}

char* PQerrorMessage(const PGconn* conn)
{
    return served(conn) ? const_cast<char*>("") : LIBPQ(PQerrorMessage)(conn);
}

PGTransactionStatusType PQtransactionStatus(const PGconn* conn)
{
    return served(conn) ? PQTRANS_IDLE : LIBPQ(PQtransactionStatus)(conn);
}

char* PQresultErrorMessage(const PGresult* res)
{
    if (const Result* r = served(res))
        return const_cast<char*>(r->status == PGRES_FATAL_ERROR ? "not served" : "");
    return LIBPQ(PQresultErrorMessage)(res);
}

char* PQresultErrorField(const PGresult* res, int fieldcode)
{
    return served(res) ? nullptr : LIBPQ(PQresultErrorField)(res, fieldcode);
}

int PQnfields(const PGresult* res)
{
    if (const Result* r = served(res))
        return int(r->types.size());
    return LIBPQ(PQnfields)(res);
}

Oid PQftype(const PGresult* res, int field_num)
{
    if (const Result* r = served(res))
        return Oid(r->types.at(size_t(field_num)));
    return LIBPQ(PQftype)(res, field_num);
}

int PQfformat(const PGresult* res, int field_num)
{
    if (const Result* r = served(res))
        return r->format;
    return LIBPQ(PQfformat)(res, field_num);
}

int PQntuples(const PGresult* res)
{
    if (const Result* r = served(res))
        return int(r->rows.size());
    return LIBPQ(PQntuples)(res);
}

int PQgetlength(const PGresult* res, int tup_num, int field_num)
{
    if (const Result* r = served(res))
        return std::max(cell(r, tup_num, field_num).length, 0);
    return LIBPQ(PQgetlength)(res, tup_num, field_num);
}

int PQgetisnull(const PGresult* res, int tup_num, int field_num)
{
    if (const Result* r = served(res))
        return int(cell(r, tup_num, field_num).length < 0);
    return LIBPQ(PQgetisnull)(res, tup_num, field_num);
}

// libpq gives a NULL as an empty text.
char* PQgetvalue(const PGresult* res, int tup_num, int field_num)
{
    if (const Result* r = served(res)) {
        const StoredCell& v = cell(r, tup_num, field_num);
        return v.bytes ? v.bytes.get() : const_cast<char*>("");
    }
    return LIBPQ(PQgetvalue)(res, tup_num, field_num);
}

} // extern "C"
