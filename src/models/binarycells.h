#pragma once
// Cells in the server's binary form. A read whose columns are all of the types below asks for
// it: the server then skips its output functions (time stamps cost it most) and the client
// stores fewer bytes. Each cell reads as the same value its text form reads as; values the text
// form would show as text (NaN, infinity, a year outside 1 to 9999) read as the text the server
// writes for them in the ISO date style.
#include <QVariant>

namespace ksm::binary {

// Type oids of the catalogue's built-in types the table model reads.
enum : unsigned {
    BoolOid = 16,
    NameOid = 19,
    Int8Oid = 20,
    Int2Oid = 21,
    Int4Oid = 23,
    TextOid = 25,
    OidOid = 26,
    JsonOid = 114,
    Float4Oid = 700,
    Float8Oid = 701,
    BpcharOid = 1042,
    VarcharOid = 1043,
    DateOid = 1082,
    TimeOid = 1083,
    TimestampOid = 1114,
    TimestampTzOid = 1184,
    NumericOid = 1700,
};

// Whether cells of the type are read in binary.
bool readable(unsigned oid);
// Whether a non-NULL cell of a readable type is one the server can send: a cell of a fixed-size
// type has that size, a time of day is within its day, a numeric's header and digits are within
// the server's own limits. The readers below take only such cells: a server that sends others
// is broken or not the catalogue, and its reply is refused before any of it is stored.
bool wellFormed(unsigned oid, const char* cell, int length);
// The value of a well-formed non-NULL cell.
QVariant value(unsigned oid, const char* cell, int length);
// An integer column's cell (int2, int4, int8, oid).
qint64 integer(unsigned oid, const char* cell);
// A real column's cell (float8, numeric); ok is false for NaN and the infinities.
double real(unsigned oid, const char* cell, int length, bool* ok);

} // namespace ksm::binary
