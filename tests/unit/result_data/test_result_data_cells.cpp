// Binary cells as a broken or impersonated server could send them, by a binary copy and by a
// binary result row by row: a cell whose length is not its type's, or a numeric whose header the
// server never writes, refuses the read before anything is stored (reading it would read past
// the cell, or write past a buffer); numerics of every width the server can send read whole.
#include "binarycells.h"
#include "fake_libpq.h"
#include "qt_print.h"
#include "universalmodel.h"

#include <QtEndian>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bin = ksm::binary;
using fakepq::Cell;

namespace {

template <class T> std::string big(T v)
{
    v = qToBigEndian(v);
    return std::string(reinterpret_cast<const char*>(&v), sizeof v);
}

// A numeric's header as given, then its digits.
std::string numeric(quint16 ndigits, qint16 weight, quint16 sign, quint16 dscale,
                    const std::vector<int>& digits)
{
    std::string s = big(ndigits) + big(weight) + big(sign) + big(dscale);
    for (int d : digits)
        s += big(qint16(d));
    return s;
}

std::string copyRow(const std::vector<Cell>& cells)
{
    std::string s = big(qint16(cells.size()));
    for (const Cell& c : cells)
        s += c ? big(qint32(c->size())) + *c : big(qint32(-1));
    return s;
}

// The rows served both ways: a binary copy (one message a row), and single rows in binary.
fakepq::Reply reply(std::vector<unsigned> types, const std::vector<std::vector<Cell>>& rows)
{
    fakepq::Reply r;
    r.types = std::move(types);
    r.rows = rows;
    r.copyData.push_back(std::string("PGCOPY\n\377\r\n\0", 11) + big(quint32(0)) + big(quint32(0)));
    for (const auto& row : rows)
        r.copyData.push_back(copyRow(row));
    r.copyData.push_back(big(qint16(-1)));
    return r;
}

std::shared_ptr<const ResultData> fetch(bool byCopy, QString& error)
{
    bool visited = false;
    return ResultData::fetch(fakepq::connection(), "SELECT cells", nullptr, error, visited, nullptr,
                             ResultData::Statements::AsTheyStand, nullptr, byCopy);
}

// A second row's cell the server cannot send: the read fails as a reply that does not parse
// fails, with nothing of it kept, while the same cell made right reads.
TEST(ResultDataCells, MalformedCellsRefuseTheRead)
{
    const struct
    {
        const char* what;
        unsigned type;
        std::string cell;
    } cases[] = {
        {"an int8 of one byte", bin::Int8Oid, std::string(1, '\1')},
        {"an int8 of nine bytes", bin::Int8Oid, std::string(9, '\1')},
        {"an int2 of four bytes", bin::Int2Oid, big(qint32(1))},
        {"an int4 of two bytes", bin::Int4Oid, big(qint16(1))},
        {"an oid of three bytes", bin::OidOid, std::string(3, '\1')},
        {"a bool of no bytes", bin::BoolOid, std::string()},
        {"a bool of two bytes", bin::BoolOid, std::string(2, '\1')},
        {"a float8 of four bytes", bin::Float8Oid, big(qint32(1))},
        {"a date of eight bytes", bin::DateOid, big(qint64(1))},
        {"a time of four bytes", bin::TimeOid, big(qint32(1))},
        {"a time before midnight", bin::TimeOid, big(qint64(-1))},
        {"a time past 24:00:00", bin::TimeOid, big(qint64(86400000001))},
        {"a timestamp of two bytes", bin::TimestampOid, big(qint16(1))},
        {"a timestamptz of two bytes", bin::TimestampTzOid, big(qint16(1))},
        {"a numeric header cut short", bin::NumericOid, std::string(6, '\0')},
        {"a numeric missing a digit", bin::NumericOid, numeric(2, 0, 0, 0, {1})},
        {"a numeric with bytes past its digits", bin::NumericOid, numeric(0, 0, 0, 0, {1})},
        {"a numeric of negative scale", bin::NumericOid, numeric(0, 8000, 0, 0x8000, {})},
        {"a numeric scale past 0x3FFF", bin::NumericOid, numeric(0, 0, 0, 0x4000, {})},
        {"a numeric of the short form's sign", bin::NumericOid, numeric(0, 0, 0x8000, 0, {})},
        {"a numeric of no sign at all", bin::NumericOid, numeric(1, 0, 0x1234, 0, {1})},
        {"a numeric digit of 10000", bin::NumericOid, numeric(1, 0, 0, 0, {10000})},
        {"a negative numeric digit", bin::NumericOid, numeric(1, 0, 0, 0, {-1})},
        {"a NaN with a digit too few", bin::NumericOid, numeric(1, 0, 0xC000, 0, {})},
    };
    for (const auto& c : cases) {
        for (bool byCopy : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (byCopy ? ", by copy" : ", row by row"));
            fakepq::serve(
                reply({bin::Int4Oid, c.type}, {{big(qint32(1)), std::nullopt}, {big(qint32(2)), c.cell}}));
            QString error;
            EXPECT_FALSE(fetch(byCopy, error)) << "the rows were kept";
            EXPECT_EQ(error, "the rows came in a form that could not be read");
        }
    }
}

// Numerics as wide as the server writes them read as their text reads: past a double's range
// as their digits, a long fraction as its number (a sort takes it as one).
TEST(ResultDataCells, NumericsOfEveryWidthReadWhole)
{
    const std::string digits1204 = [] {
        std::string s;
        for (int i = 0; i < 301; ++i)
            s += "1234";
        return s;
    }();
    const struct
    {
        const char* what;
        std::string cell;
        QVariant value;
        double real; // 0 when it reads as text: no number for a sort
    } cases[] = {
        {"1,204 digits", numeric(301, 300, 0, 0, std::vector<int>(301, 1234)),
         QString::fromStdString(digits1204), 0},
        {"1,204 digits below zero", numeric(301, 300, 0x4000, 0, std::vector<int>(301, 1234)),
         QString::fromStdString("-" + digits1204), 0},
        {"131,072 digits, the widest", numeric(1, 32767, 0, 0, {1000}),
         QString::fromStdString("1000" + std::string(4 * 32767, '0')), 0},
        {"1,200 threes after the point", numeric(300, -1, 0, 1200, std::vector<int>(300, 3333)), 1.0 / 3,
         1.0 / 3},
        {"a half at the largest scale", numeric(1, -1, 0, 0x3FFF, {5000}), 0.5, 0.5},
        {"NaN", numeric(0, 0, 0xC000, 0, {}), QStringLiteral("NaN"), 0},
    };
    for (const auto& c : cases) {
        for (bool byCopy : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (byCopy ? ", by copy" : ", row by row"));
            fakepq::serve(reply({bin::NumericOid}, {{c.cell}}));
            QString error;
            const std::shared_ptr<const ResultData> data = fetch(byCopy, error);
            ASSERT_NE(data, nullptr) << error.toStdString();
            ASSERT_EQ(data->rowCount(), 1);
            const QVariant v = data->value(0, 0);
            EXPECT_EQ(v.type(), c.value.type());
            EXPECT_EQ(v.toString(), c.value.toString());
            bool ok = false;
            const double real = data->realValue(0, 0, &ok);
            EXPECT_EQ(ok, c.real != 0);
            if (ok) {
                EXPECT_DOUBLE_EQ(real, c.real);
            }
        }
    }
}

} // namespace
