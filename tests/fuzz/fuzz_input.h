#pragma once
// One fuzz input: request, NUL, reply text, NUL, payload frame (header and body).
#include <string>

struct FuzzInput
{
    std::string request, reply, frame;

    static FuzzInput split(const std::string& data)
    {
        FuzzInput in;
        const std::size_t a = data.find('\0');
        if (a == std::string::npos) {
            in.reply = data;
            return in;
        }
        in.request = data.substr(0, a);
        const std::size_t b = data.find('\0', a + 1);
        in.reply = data.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
        if (b != std::string::npos)
            in.frame = data.substr(b + 1);
        return in;
    }

    std::string join() const { return request + '\0' + reply + '\0' + frame; }
};
