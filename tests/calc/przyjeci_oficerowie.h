// Generated officers as a run takes them, for the tests that compare the formula's stages on
// thousands of them: each one drawn again until the checks let it through (and, if asked, until
// its run shows results rather than ending in an error), then handed to the loop's body.
//
//   for (const auto& [pola, dane, numer] : testy::przyjeci_oficerowie(3000, generuj, …))
//
// The officers come one at a time, each drawn after the body has seen the one before, so a body
// that draws from the same generator keeps the order of the draws.
#pragma once

#include "formaty_liczb.h"
#include "zorvan/wnetrze/kroki.h"

#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>

namespace zorvan::testy {

enum class TPrzyjecie {
    kontrole, // the inputs are read and pass the checks
    wyniki,   // and the run under the rules asked for shows results: `pola` holds them
};

struct TPrzyjetyOficer {
    TPolaFormularza pola;
    TLiczbyFormularza dane; // the inputs as the checks read them
    int numer;              // 0, 1, … among the accepted
};

class TPrzyjeciOficerowie {
public:
    TPrzyjeciOficerowie(int ile, std::function<TPolaFormularza()> generuj, TPrzyjecie przyjecie,
                        TPrzepisyPodatkowe przepisy)
        : ile_(ile), generuj_(std::move(generuj)), przyjecie_(przyjecie), przepisy_(przepisy) {}

    struct koniec {};
    class iterator {
    public:
        using value_type = TPrzyjetyOficer;
        using difference_type = std::ptrdiff_t;
        explicit iterator(TPrzyjeciOficerowie* z) : z_(z) { z_->dobierz(0); }
        const TPrzyjetyOficer& operator*() const { return *z_->biezacy_; }
        iterator& operator++() {
            z_->dobierz(z_->biezacy_->numer + 1);
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(koniec) const { return !z_->biezacy_; }

    private:
        TPrzyjeciOficerowie* z_;
    };

    iterator begin() { return iterator(this); }
    koniec end() const { return {}; }

private:
    // The officer numbered `numer`, or none once `ile` have been handed out.
    void dobierz(int numer) {
        biezacy_.reset();
        while (numer < ile_) {
            TPolaFormularza pola = generuj_();
            try {
                TPolaFormularza kopia = pola;
                const std::optional<TLiczbyFormularza> dane = sprawdz_dane(kopia, PRZECINEK_SPACJA);
                if (!dane)
                    continue;
                if (przyjecie_ == TPrzyjecie::wyniki &&
                    wykonaj_obliczenia(pola, PRZECINEK_SPACJA, przepisy_) != TStanObliczen::wyniki)
                    continue;
                biezacy_ = TPrzyjetyOficer{std::move(pola), *dane, numer};
                return;
            } catch (const Exception&) {
                // unreadable, or an error of the formula where results were asked for
            }
        }
    }

    int ile_;
    std::function<TPolaFormularza()> generuj_;
    TPrzyjecie przyjecie_;
    TPrzepisyPodatkowe przepisy_;
    std::optional<TPrzyjetyOficer> biezacy_;
};

inline TPrzyjeciOficerowie
przyjeci_oficerowie(int ile, std::function<TPolaFormularza()> generuj, TPrzyjecie przyjecie,
                    TPrzepisyPodatkowe przepisy = DOMYSLNE_PRZEPISY_PODATKOWE) {
    return TPrzyjeciOficerowie(ile, std::move(generuj), przyjecie, przepisy);
}

} // namespace zorvan::testy
