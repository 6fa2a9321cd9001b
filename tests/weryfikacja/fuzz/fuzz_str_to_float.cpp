// StrToFloat and the storing in single precision on arbitrary texts. The first byte picks the
// separators. Checked: TryStrToFloat and StrToFloat agree; the error is the conversion message
// quoting the whole text; acceptance and value equal the exact reference (the value for texts
// of at most 19 digits); a float result is formatted as the integer reference formats it; the
// text is not changed.

#include "../akceptacja.h"
#include "../korpus_liczb.h"
#include "../wzorcowy_format.h"
#include "../wzorcowy_odczyt.h"
#include "niezmienniki.h"
#include "zorvan/bledy.h"
#include "zorvan/liczby.h"

#include <bit>
#include <cstdint>
#include <string>

using namespace zorvan;
using namespace zorvan::weryfikacja;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    if (rozmiar == 0)
        return 0;
    const TSeparatory sep = separatory_z_bajtu(dane[0]);
    const std::string tekst(reinterpret_cast<const char*>(dane + 1), rozmiar - 1);
    const std::string kopia = tekst;

    long double x = 0;
    const bool przyjety = TryStrToFloat(tekst, sep, x);
    try {
        const long double y = StrToFloat(tekst, sep);
        if (!przyjety || std::bit_cast<__uint128_t>(y) << 48 != std::bit_cast<__uint128_t>(x) << 48)
            naruszenie("StrToFloat differs from TryStrToFloat", tekst);
    } catch (const EConvertError& e) {
        if (przyjety)
            naruszenie("StrToFloat rejects what TryStrToFloat accepts", tekst);
        if (e.Message() != "'" + tekst + "' is not a valid floating point value")
            naruszenie("conversion message", e.Message());
    }
    if (!przyjety && rozbierz_zapis(tekst, sep.separator_dziesietny) &&
        wzorcowy_odczyt(tekst, sep).rodzaj != TRodzajOdczytu::nie_liczba)
        naruszenie("a number by the rules is rejected", tekst);

    const TOdczyt faktyczny = faktyczny_odczyt(tekst, sep);
    const TOdczyt wzorzec = wzorcowy_odczyt(tekst, sep);
    if (faktyczny.rodzaj != wzorzec.rodzaj)
        naruszenie("acceptance or overflow differs from the reference", tekst);
    if (faktyczny != wzorzec && liczba_cyfr(tekst) <= 19)
        naruszenie("value differs from the reference", tekst);
    if (faktyczny.rodzaj == TRodzajOdczytu::liczba) {
        const std::string napis =
            FloatToStrF(std::bit_cast<float>(faktyczny.bity), TFloatFormat::ffNumber, 7, 2, sep);
        if (napis != wzorcowy_format(faktyczny.bity, sep) || !tekst_liczby(napis, sep))
            naruszenie("formatted text", napis);
    }
    if (tekst != kopia)
        naruszenie("the text changed", tekst);
    return 0;
}
