/*
 * On POSIX only the opening of a file needs any work here.
 */
#include "system.h"

namespace zorvan::cli {

void przygotuj_strumienie() {}

std::FILE* otworz_do_odczytu(const std::string& nazwa) {
    return std::fopen(nazwa.c_str(), "rb");
}

std::string wiersze_systemu(std::string_view tekst) {
    return std::string(tekst);
}

} // namespace zorvan::cli
