// A section of the page that is built only when someone asks for it: "Jak to policzono?" and
// "Odejść czy zostać?" both cost more than a press of START. A press with results only remembers
// its packet and shows the section closed; the section is built from what the press remembered
// (the user may have typed new numbers since: it explains the results in the boxes, as they do)
// when it is opened, or before the page is printed. It is kept until the next press with results,
// or until the texts that `dodatki()` adds to the packet change (the report's date: the device's
// clock reaching another day).

// Wires the disclosure `rozwijany` (a <details>): `zbuduj(modul, teksty)` builds the section from
// the press's packet followed by `dodatki()`; `odslon()` shows the section, open or closed as the
// user left it, for texts still to be written in; `ukryj()` empties and hides it. Returns what a
// press calls: `zapamietaj(modul, wejscie)` after results, `zapomnij()` after a warning or an error.
export function sekcjaNaZadanie({ rozwijany, zbuduj, odslon, ukryj, dodatki = () => [] }) {
    // The module and START's packet of the last press with results, or null.
    let zamowienie = null;
    // The added texts the section was built with (joined), or null when it is still to be built.
    let zbudowanaDla = null;

    function buduj() {
        if (zamowienie === null)
            return;
        const dodane = dodatki();
        const klucz = dodane.join("\n");
        if (klucz === zbudowanaDla)
            return;
        const { modul, wejscie } = zamowienie;
        zbuduj(modul, [...wejscie, ...dodane]);
        zbudowanaDla = klucz;
    }

    // The "toggle" event comes after the opened section has been shown once, empty or with an
    // earlier press's texts: a click on its heading (Enter and Space on it click too) builds it
    // before it opens. The event still catches every other way of opening it.
    rozwijany.querySelector("summary").addEventListener("click", () => {
        if (!rozwijany.open)
            buduj();
    });
    rozwijany.addEventListener("toggle", () => {
        if (rozwijany.open)
            buduj();
    });

    // The printout carries the section on a page of its own: before printing it is built if need
    // be and opened; one that the user had left closed is closed again afterwards.
    let zamknijPoDruku = false;
    function przedDrukiem() {
        if (zamowienie === null)
            return;
        buduj();
        if (!rozwijany.open) {
            rozwijany.open = true;
            zamknijPoDruku = true;
        }
    }
    function poDruku() {
        if (zamknijPoDruku) {
            zamknijPoDruku = false;
            rozwijany.open = false;
        }
    }
    window.addEventListener("beforeprint", przedDrukiem);
    window.addEventListener("afterprint", poDruku);
    // A browser that prints without those events still switches the page to print media first.
    window.matchMedia("print").addEventListener("change", (zmiana) => (zmiana.matches ? przedDrukiem() : poDruku()));

    return {
        // A press of START with results; `wejscie` is its packet, the boxes' texts as they were
        // at the press. An opened section is being read: it gets the new texts at once.
        zapamietaj(modul, wejscie) {
            zamowienie = { modul, wejscie };
            zbudowanaDla = null;
            odslon();
            if (rozwijany.open)
                buduj();
        },
        // A press that ended with a warning or an error: there is nothing to show.
        zapomnij() {
            zamowienie = null;
            zbudowanaDla = null;
            ukryj();
        },
    };
}
