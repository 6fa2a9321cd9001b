// What zorvan-calc does differently on each system: how it opens a file, what it makes of the
// standard streams, how its text lines end. The build picks system_posix.cpp or
// system_windows.cpp; on Windows the arguments come in through wmain (main.cpp).
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan::cli {

// Sets up the standard streams before anything is read or written. On Windows they become
// binary, so that a CSV's own CR LF reaches a file or a pipe as it is (text mode would write
// CR CR LF) and a CSV read from standard input keeps its bytes.
void przygotuj_strumienie();

// Opens the named file (UTF-8) for reading, or returns nullptr with errno set. On Windows the
// name is opened as Unicode, so any name the file system holds can be given.
std::FILE* otworz_do_odczytu(const std::string& nazwa);

// Lines of text for a person (a single run, help, messages) written with "\n", ended the
// system's way: unchanged on POSIX, CR LF on Windows. The CSV ends its rows in CR LF everywhere.
std::string wiersze_systemu(std::string_view tekst);

#ifdef _WIN32
// The arguments after the program's name, UTF-16 as Windows gives them, in UTF-8; nothing when
// one holds a lone surrogate, which no UTF-8 text can carry.
std::optional<std::vector<std::string>> argumenty_utf8(int argc, wchar_t** argv);
#endif

} // namespace zorvan::cli
