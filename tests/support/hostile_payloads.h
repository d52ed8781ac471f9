#pragma once
// Payload archives a broken or hostile server may send, written as text: archiving such a tree
// would descend as deep as loading it does.
#include <cstddef>
#include <string>

namespace ksmtest {

// The archive of a tree `depth` levels below its root: a chain of children "k" down to the value "v".
inline std::string deepTreeArchive(std::size_t depth)
{
    std::string body = "22 serialization::archive 18 0 0 1 0 0 0 1 k ";
    for (std::size_t i = 1; i < depth; ++i)
        body += "1 0 1 k ";
    body += "0 0 1 v";
    for (std::size_t i = 0; i < depth; ++i)
        body += " 0 ";
    return body;
}

} // namespace ksmtest
