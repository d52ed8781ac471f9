#pragma once
// For parsers that read a file: the input written to a scratch file of this process for as long
// as the object lives, and a message handler that keeps the parsers' warnings off the fuzzer's
// output.
#include <cstdio>
#include <string>

#include <QtGlobal>
#include <unistd.h>

inline void quietMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

class ScratchFile
{
public:
    explicit ScratchFile(const std::string& data)
    {
        if (FILE* f = std::fopen(path_.c_str(), "wb")) {
            std::fwrite(data.data(), 1, data.size(), f);
            std::fclose(f);
        }
    }
    // Gone with the input: a fuzzing run leaves no file behind.
    ~ScratchFile() { std::remove(path_.c_str()); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_ = "/tmp/ksm-fuzz-" + std::to_string(getpid());
};
