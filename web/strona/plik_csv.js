// "Oblicz plik CSV": a whole unit at once, by the rules of zorvan-calc --csv, in the browser.
//
// The file (chosen, or dropped anywhere on the page) is read here as bytes, exactly as the
// command line reads it, and handed to the module's batch (web/src/eksport_wsadu.cpp), which is
// the command line's own. The batch runs a slice of rows at a time; between slices the page
// draws the progress bar and takes input. The slices are sized to last about a frame's few
// dozen milliseconds on this device. The result is a blob: URL offered as a download; nothing
// is sent or stored anywhere.

import { wyslijPakiet } from "./pakiet.js";

const wybor = document.getElementById("plik_csv_wybor");
const szczegoly = document.getElementById("plik_csv_szczegoly");
const decyzja = document.getElementById("plik_csv_decyzja");
const ustawa = document.getElementById("plik_csv_ustawa");
const blokPostepu = document.getElementById("plik_csv_postep_blok");
const postep = document.getElementById("plik_csv_postep");
const tekstPostepu = document.getElementById("plik_csv_postep_tekst");
const stan = document.getElementById("plik_csv_stan");
const pobierz = document.getElementById("plik_csv_pobierz");

// How the module's batch stands after a slice (eksport_wsadu.cpp).
const STAN_DALEJ = 0;
const STAN_KONIEC = 1;
const STAN_PRZERWANY = 2;
const STAN_LICZY = 3;
// A slice should take about this long (ms): short enough for the page to answer at once,
// long enough that the pauses between slices cost little.
const CZAS_KAWALKA = 40;

const dekoder = new TextDecoder();
const liczby = new Intl.NumberFormat("pl-PL");
let adresWynikow = null;
let trwa = false;

function pokazPostep(zrobione, razem) {
    postep.max = Math.max(razem, 1);
    postep.value = zrobione;
    tekstPostepu.textContent = `${liczby.format(zrobione)} z ${liczby.format(razem)} wierszy`;
}

// While the rows are counted the bar has no end yet: it shows only that work goes on.
function pokazLiczenie(policzone) {
    postep.removeAttribute("value");
    tekstPostepu.textContent = `Liczę wiersze pliku: ${liczby.format(policzone)}`;
}

// A pause that lets the browser draw the progress and handle input: a message to itself, which
// unlike a timer is not held back by the browser when many follow one another.
const kanal = new MessageChannel();
const przerwa = () =>
    new Promise((gotowe) => {
        kanal.port1.onmessage = gotowe;
        kanal.port2.postMessage(null);
    });

// The file's name for the day on the device's clock.
function nazwaWynikow() {
    const dzis = new Date();
    const dwie = (n) => String(n).padStart(2, "0");
    return `zorvan-wyniki-${dzis.getFullYear()}-${dwie(dzis.getMonth() + 1)}-${dwie(dzis.getDate())}.csv`;
}

// Runs the batch over the file's bytes; returns the output's parts, or null when the header
// stopped it (its message is then in the error box).
async function policz(modul, bajty, separatory, { zeSzczegolami, zDecyzja, zUstawa }, podatek, pokazBlad, nazwaPliku) {
    const dane = modul._malloc(Math.max(bajty.length, 1));
    modul.HEAPU8.set(bajty, dane);
    const ustawienia = wyslijPakiet(modul, [separatory.dziesietny, zeSzczegolami ? "1" : "", podatek, zDecyzja ? "1" : "", zUstawa ? "1" : ""]);
    const wsad = modul._zorvan_csv_otworz(dane, bajty.length, ustawienia.adres, ustawienia.rozmiar);
    modul._free(ustawienia.adres);
    if (wsad === 0)
        throw new Error("the batch refused its settings");
    const czesci = [];
    try {
        // Rows a slice, for counting and for computing apart: counting a row costs a few dozen
        // times less than computing it.
        const kawalki = { [STAN_LICZY]: 1000, [STAN_DALEJ]: 100 };
        let faza = STAN_LICZY;
        for (;;) {
            const poczatek = performance.now();
            const raport = modul._zorvan_csv_dalej(wsad, kawalki[faza]);
            if (raport === 0)
                throw new Error("the batch ran out of memory");
            const widok = new DataView(modul.HEAPU8.buffer);
            const [stanWsadu, zrobione, razem, zBledem, dlugosc, adres] = [0, 1, 2, 3, 4, 5].map((i) => widok.getUint32(raport + 4 * i, true));
            // The bytes stay in the module until its next slice: copied out once, here.
            const bajtyKawalka = modul.HEAPU8.subarray(adres, adres + dlugosc);
            if (stanWsadu === STAN_PRZERWANY) {
                pokazBlad(`${nazwaPliku}: ${dekoder.decode(bajtyKawalka)}`);
                return null;
            }
            if (dlugosc > 0)
                czesci.push(new Blob([bajtyKawalka]));
            if (stanWsadu === STAN_LICZY)
                pokazLiczenie(razem);
            else
                pokazPostep(zrobione, razem);
            if (stanWsadu === STAN_KONIEC)
                return { czesci, zrobione, zBledem };
            const czas = performance.now() - poczatek;
            kawalki[faza] = Math.min(200000, Math.max(10, Math.round((kawalki[faza] * CZAS_KAWALKA) / Math.max(czas, 1))));
            faza = stanWsadu === STAN_LICZY ? STAN_LICZY : STAN_DALEJ;
            await przerwa();
        }
    } finally {
        modul._zorvan_csv_zamknij(wsad);
    }
}

// Wires the control: `modul()` gives the loaded module (a promise), `separatory()` the browser's,
// `podatek()` the chosen tax rules ("2009" or "2026", as zorvan-calc's --podatek), `pokazBlad(tekst)`
// opens the page's error box.
export function obslugujPlikCsv({ modul, separatory, podatek, pokazBlad }) {
    async function oblicz(plik) {
        if (trwa)
            return;
        trwa = true;
        wybor.disabled = true;
        wybor.parentElement.classList.add("zajety");
        if (adresWynikow !== null) {
            URL.revokeObjectURL(adresWynikow);
            adresWynikow = null;
        }
        pobierz.hidden = true;
        stan.textContent = `Liczę ${plik.name}…`;
        pokazPostep(0, 0);
        blokPostepu.hidden = false;
        try {
            const bajty = new Uint8Array(await plik.arrayBuffer());
            const wynik = await policz(await modul(), bajty, separatory(), { zeSzczegolami: szczegoly.checked, zDecyzja: decyzja.checked, zUstawa: ustawa.checked }, podatek(), pokazBlad, plik.name);
            if (wynik === null) {
                stan.textContent = `${plik.name}: nagłówek zatrzymał obliczenia.`;
                blokPostepu.hidden = true;
                return;
            }
            adresWynikow = URL.createObjectURL(new Blob(wynik.czesci, { type: "text/csv" }));
            pobierz.href = adresWynikow;
            pobierz.download = nazwaWynikow();
            pobierz.textContent = `Pobierz ${pobierz.download}`;
            pobierz.hidden = false;
            const bledy = wynik.zBledem === 0 ? "" : `, z błędem: ${liczby.format(wynik.zBledem)} (kolumna blad)`;
            stan.textContent = `${plik.name}: policzono wierszy: ${liczby.format(wynik.zrobione)}${bledy}.`;
        } catch (blad) {
            // A file that cannot be read, or memory that runs out: said in the error box.
            blokPostepu.hidden = true;
            stan.textContent = "";
            pokazBlad(`${plik.name}: ${blad.message}`);
        } finally {
            trwa = false;
            wybor.disabled = false;
            wybor.parentElement.classList.remove("zajety");
            wybor.value = "";
        }
    }

    wybor.addEventListener("change", () => {
        if (wybor.files.length > 0)
            oblicz(wybor.files[0]);
    });

    // A file dropped anywhere on the page is taken as if chosen; the browser would otherwise
    // open it in place of the page.
    const zPlikami = (z) => z.dataTransfer?.types.includes("Files");
    document.addEventListener("dragover", (z) => {
        if (!zPlikami(z))
            return;
        z.preventDefault();
        z.dataTransfer.dropEffect = trwa ? "none" : "copy";
        document.body.classList.add("upuszczanie");
    });
    document.addEventListener("dragleave", (z) => {
        if (z.relatedTarget === null)
            document.body.classList.remove("upuszczanie");
    });
    document.addEventListener("drop", (z) => {
        if (!zPlikami(z))
            return;
        z.preventDefault();
        document.body.classList.remove("upuszczanie");
        if (z.dataTransfer.files.length > 0)
            oblicz(z.dataTransfer.files[0]);
    });
}
