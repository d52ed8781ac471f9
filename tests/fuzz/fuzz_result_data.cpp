// The table model's reader of binary rows, fed through libpq answered by a scripted server
// (tests/support/fakepq) as a broken or impersonated catalogue could answer: by a binary copy or
// by binary results row by row, with cells of any length. Whatever it keeps must read back: each
// fixed-size cell of its type's size, every numeric as its text.
//
// Input: a flags byte (1: by copy, 2: the copy's messages as they come after its header rather
// than rows made of the cells, 4: each row its own message), a column count byte (1 to 4), a type
// byte per column, then either the copy's bytes or cells: a big-endian length (-1 for NULL, cut
// to what is left) and its bytes, the last row filled with NULLs.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include <QtEndian>

#include "binarycells.h"
#include "fake_libpq.h"
#include "fuzz_file.h"
#include "universalmodel.h"

namespace {

namespace bin = ksm::binary;

const unsigned types[] = {bin::BoolOid,    bin::Int2Oid,      bin::Int4Oid,        bin::Int8Oid,
                          bin::OidOid,     bin::Float8Oid,    bin::NumericOid,     bin::DateOid,
                          bin::TimeOid,    bin::TimestampOid, bin::TimestampTzOid, bin::TextOid,
                          bin::VarcharOid, bin::BpcharOid,    bin::NameOid,        bin::JsonOid};

// The size of each cell the type's binary form has; 0 where it varies.
int cellSize(unsigned oid)
{
    switch (oid) {
    case bin::BoolOid:
        return 1;
    case bin::Int2Oid:
        return 2;
    case bin::Int4Oid:
    case bin::OidOid:
    case bin::DateOid:
        return 4;
    case bin::Int8Oid:
    case bin::Float8Oid:
    case bin::TimeOid:
    case bin::TimestampOid:
    case bin::TimestampTzOid:
        return 8;
    default:
        return 0;
    }
}

template <class T> std::string big(T v)
{
    v = qToBigEndian(v);
    return std::string(reinterpret_cast<const char*>(&v), sizeof v);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool installed = (qInstallMessageHandler(quietMessages), true);
    (void)installed;
    if (size < 2)
        return 0;
    const unsigned flags = data[0];
    const size_t columns = 1 + data[1] % 4;
    if (size < 2 + columns)
        return 0;
    fakepq::Reply reply;
    for (size_t c = 0; c < columns; ++c)
        reply.types.push_back(types[data[2 + c] % std::size(types)]);
    const char* p = reinterpret_cast<const char*>(data) + 2 + columns;
    const char* const end = reinterpret_cast<const char*>(data) + size;
    const bool byCopy = flags & 1;

    const std::string header = std::string("PGCOPY\n\377\r\n\0", 11) + big(quint32(0)) + big(quint32(0));
    if (byCopy && (flags & 2)) {
        reply.copyData = {header, std::string(p, end)};
    } else {
        std::vector<fakepq::Cell> row;
        while (p < end) {
            qint32 length = -1;
            if (end - p >= 4) {
                std::memcpy(&length, p, 4);
                length = qFromBigEndian(length);
                p += 4;
            } else {
                p = end;
            }
            if (length < 0) {
                row.push_back(std::nullopt);
            } else {
                const size_t n = std::min(size_t(length), size_t(end - p));
                row.push_back(std::string(p, n));
                p += n;
            }
            if (row.size() == columns || p == end) {
                row.resize(columns);
                reply.rows.push_back(std::move(row));
                row.clear();
            }
        }
        std::string stream = header;
        for (const auto& cells : reply.rows) {
            std::string message = big(qint16(columns));
            for (const fakepq::Cell& cell : cells)
                message += cell ? big(qint32(cell->size())) + *cell : big(qint32(-1));
            if (flags & 4)
                reply.copyData.push_back(message);
            else
                stream += message;
        }
        if (flags & 4) {
            reply.copyData.insert(reply.copyData.begin(), header);
            reply.copyData.push_back(big(qint16(-1)));
        } else {
            reply.copyData = {stream + big(qint16(-1))};
        }
    }
    const std::vector<unsigned> served = reply.types;
    fakepq::serve(std::move(reply));

    QString error;
    bool visited = false;
    const std::shared_ptr<const ResultData> result =
        ResultData::fetch(fakepq::connection(), "SELECT cells", nullptr, error, visited, nullptr,
                          ResultData::Statements::AsTheyStand, nullptr, byCopy);
    if (!result)
        return 0;
    for (int r = 0; r < result->rowCount(); ++r) {
        for (int c = 0; c < result->columnCount(); ++c) {
            int length = 0;
            if (!result->rawValue(r, c, &length))
                continue;
            const int fixed = cellSize(served[size_t(c)]);
            if (fixed && length != fixed)
                __builtin_trap();
            const QVariant v = result->value(r, c);
            (void)v.toString();
            bool ok = false;
            switch (result->valueType(c)) {
            case QVariant::Double:
                (void)result->realValue(r, c, &ok);
                // Every numeric reads as its number or its text, never as nothing.
                if (v.type() == QVariant::String && v.toString().isEmpty())
                    __builtin_trap();
                break;
            case QVariant::Int:
            case QVariant::UInt:
            case QVariant::LongLong:
                (void)result->integerValue(r, c);
                break;
            default:
                break;
            }
        }
    }
    return 0;
}
