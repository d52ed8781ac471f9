#pragma once
// The four exception kinds of the catalogue layer. Each carries one text, kept as UTF-8 bytes in
// the std::runtime_error base; catchers turn what() back with QString::fromUtf8.
#include <QString>

#include <stdexcept>

namespace KSGUI {

// A broken internal invariant or a forbidden change; the shell logs the session out.
class Assert : public std::runtime_error
{
public:
    explicit Assert(const QString& text);
};

// A refused or impossible operation, shown as an error.
class Critical : public std::runtime_error
{
public:
    explicit Critical(const QString& text);
};

// A condition the user is only warned about.
class Warning : public std::runtime_error
{
public:
    explicit Warning(const QString& text);
};

// A catalogue statement that failed; thrown only by KSGUI::throwDBException.
class DBException : public Critical
{
public:
    explicit DBException(const QString& text);
};

// "ASSERT failure in <place>: "<condition>" file <file>, line <line>"
QString assertText(const QString& place, const QString& condition, const char* file, int line);

} // namespace KSGUI

// Throws KSGUI::Assert with the layer's assertion text when the check fails.
#define KSGUI_CHECK(cond, place, condition)                                                                  \
    do {                                                                                                     \
        if (!(cond))                                                                                         \
            throw KSGUI::Assert(KSGUI::assertText((place), (condition), __FILE__, __LINE__));                \
    } while (0)
