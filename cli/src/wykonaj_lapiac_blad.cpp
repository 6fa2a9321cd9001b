#include "wykonaj_lapiac_blad.h"

#include "zorvan/bledy.h"
#include "zorvan/obliczenia.h"

#include <exception>

namespace zorvan::cli {

std::optional<std::string> wykonaj_lapiac_blad(TPolaFormularza& pola,
                                               const TSeparatory& separatory) {
    try {
        wykonaj_obliczenia(pola, separatory);
        return std::nullopt;
    } catch (const zorvan::Exception& e) {
        return komunikat_do_wyswietlenia(e.Message());
    } catch (const std::exception& e) {
        // Not one of the calculation's errors (out of memory, say): still reported with the
        // fields as they stand, never silently dropped.
        return "internal error: " + komunikat_do_wyswietlenia(e.what());
    }
}

std::string blad_utf8(std::string_view nazwa_pola) {
    return "invalid UTF-8 in " + std::string(nazwa_pola);
}

} // namespace zorvan::cli
