# Writes a C++ source that holds the bytes of one file and a function returning them.
#   cmake -DWEJSCIE=<file> -DWYJSCIE=<file.cpp> -DFUNKCJA=<name> -P osadz_plik.cmake
file(READ "${WEJSCIE}" szesnastkowo HEX)
string(LENGTH "${szesnastkowo}" dlugosc)
math(EXPR rozmiar "${dlugosc} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bajty "${szesnastkowo}")
# Twenty bytes to a line keeps the generated file readable in an editor.
string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){20})" "\\1\n" bajty "${bajty}")
get_filename_component(nazwa_pliku "${WEJSCIE}" NAME)
file(WRITE "${WYJSCIE}.tmp"
"// Generated from ${nazwa_pliku} at build time; do not edit.
#include <cstddef>
#include <span>

namespace zorvan {
namespace {
const unsigned char bajty[${rozmiar}] = {
${bajty}
};
} // namespace

std::span<const unsigned char> ${FUNKCJA}() {
    return {bajty, ${rozmiar}};
}
} // namespace zorvan
")
file(COPY_FILE "${WYJSCIE}.tmp" "${WYJSCIE}" ONLY_IF_DIFFERENT)
file(REMOVE "${WYJSCIE}.tmp")
