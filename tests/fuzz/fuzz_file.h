#pragma once
// For parsers that read a file: the input written to one scratch file of this process, and a
// message handler that keeps the parsers' warnings off the fuzzer's output.
#include <cstdio>
#include <string>

#include <QtGlobal>
#include <unistd.h>

inline void quietMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

inline const std::string& scratchFile(const std::string& data)
{
    static const std::string path = "/tmp/ksm-fuzz-" + std::to_string(getpid());
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data.data(), 1, data.size(), f);
        std::fclose(f);
    }
    return path;
}
