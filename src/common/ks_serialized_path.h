#pragma once
// One entry of a directory listing as exchanged with the backup server. The text archive carries
// the path only; version receives the class version that the archive hands to serialize.
#include <boost/serialization/string.hpp>

#include <string>

struct serialized_path
{
    std::string path;
    int version = 0; // class version handed to serialize(); not archived

    template <class Archive> void serialize(Archive& ar, const unsigned int class_version)
    {
        ar& path;
        version = static_cast<int>(class_version);
    }
};
