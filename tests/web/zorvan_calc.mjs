// The reference for the page: zorvan-calc (ZORVAN_CALC) computes a batch of officers with
// --csv, with the same separators as the page.
import { spawnSync } from "node:child_process";
import { NAZWY_WEJSC, NAZWY_WYNIKOW } from "./przegladarka.mjs";

function poleCsv(tekst) {
    return `"${tekst.replaceAll('"', '""')}"`;
}

// The rows of an RFC 4180 text (quoted fields may hold the delimiter, quotes and line breaks).
export function czytajCsv(tekst, ogranicznik) {
    const wiersze = [];
    let wiersz = [];
    let pole = "";
    let wCudzyslowie = false;
    for (let i = 0; i < tekst.length; ++i) {
        const z = tekst[i];
        if (wCudzyslowie) {
            if (z === '"' && tekst[i + 1] === '"') {
                pole += '"';
                ++i;
            } else if (z === '"') {
                wCudzyslowie = false;
            } else {
                pole += z;
            }
        } else if (z === '"') {
            wCudzyslowie = true;
        } else if (z === ogranicznik) {
            wiersz.push(pole);
            pole = "";
        } else if (z === "\r" && tekst[i + 1] === "\n") {
            // the CRLF is handled at its LF
        } else if (z === "\n") {
            wiersz.push(pole);
            wiersze.push(wiersz);
            wiersz = [];
            pole = "";
        } else {
            pole += z;
        }
    }
    if (pole !== "" || wiersz.length > 0) {
        wiersz.push(pole);
        wiersze.push(wiersz);
    }
    return wiersze;
}

// The officers {field: text} through zorvan-calc --csv with the separators, the tax rules and
// `opcje` more, in the columns `kolumny`: the header and the rows, one for each officer.
function wsad(oficerowie, { dziesietny, tysiecy }, podatek, opcje, kolumny = NAZWY_WEJSC) {
    const program = process.env.ZORVAN_CALC;
    if (!program)
        throw new Error("ZORVAN_CALC must name zorvan-calc");
    const wejscie = [kolumny.join(";")]
        .concat(oficerowie.map((o) => kolumny.map((n) => poleCsv(o[n])).join(";")))
        .join("\r\n");
    const wynik = spawnSync(
        program,
        [`--decimal=${dziesietny}`, `--thousands=${tysiecy}`, `--podatek=${podatek}`, "--delimiter=;", ...opcje, "--csv"],
        { input: wejscie, encoding: "utf8", maxBuffer: 256 * 1024 * 1024, env: { ...process.env, LC_ALL: "C" } }
    );
    if (wynik.error)
        throw wynik.error;
    // Exit status 1 only says that some row ended with an error.
    if (wynik.status !== 0 && wynik.status !== 1)
        throw new Error(`zorvan-calc ended with ${wynik.status}: ${wynik.stderr}`);
    const [naglowek, ...wiersze] = czytajCsv(wynik.stdout, ";");
    if (wiersze.length !== oficerowie.length)
        throw new Error(`zorvan-calc gave ${wiersze.length} rows for ${oficerowie.length} officers`);
    return { naglowek, wiersze };
}

// For each officer {field: text}: {wyniki: the 47 result texts, blad: the error text or ""}.
// `podatek` chooses the tax rules ("2009", zorvan-calc's default, or "2026").
export function obliczWsadem(oficerowie, separatory, podatek = "2009") {
    const { naglowek, wiersze } = wsad(oficerowie, separatory, podatek, []);
    const oczekiwany = [...NAZWY_WYNIKOW, "blad"];
    if (naglowek.join(";") !== oczekiwany.join(";"))
        throw new Error(`zorvan-calc's header: ${naglowek.join(";")}`);
    return wiersze.map((w) => ({ wyniki: w.slice(0, NAZWY_WYNIKOW.length), blad: w[NAZWY_WYNIKOW.length] }));
}

// One officer {field: text} run by zorvan-calc with --szczegoly: {field or breakdown name: text}
// for the 47 results and the 55 names of today's breakdown, and `blad`, the error text or "".
export function obliczZeSzczegolami(oficer, { dziesietny, tysiecy }) {
    const program = process.env.ZORVAN_CALC;
    if (!program)
        throw new Error("ZORVAN_CALC must name zorvan-calc");
    const wynik = spawnSync(
        program,
        [`--decimal=${dziesietny}`, `--thousands=${tysiecy}`, "--szczegoly", ...Object.entries(oficer).map(([p, t]) => `${p}=${t}`)],
        { encoding: "utf8", env: { ...process.env, LC_ALL: "C" } }
    );
    if (wynik.error)
        throw wynik.error;
    if (wynik.status !== 0 && wynik.status !== 1)
        throw new Error(`zorvan-calc ended with ${wynik.status}: ${wynik.stderr}`);
    const linie = wynik.stdout.split("\n").slice(0, -1);
    if (linie.length !== NAZWY_WYNIKOW.length + 55)
        throw new Error(`zorvan-calc --szczegoly printed ${linie.length} lines`);
    const teksty = Object.fromEntries(linie.map((l) => [l.slice(0, l.indexOf("\t")), l.slice(l.indexOf("\t") + 1)]));
    teksty.blad = wynik.stderr.replace(/^zorvan-calc: /, "").replace(/\n$/, "");
    return teksty;
}

// zorvan-calc --csv on `plik` with the page's separators: { wyjscie: bytes, bledy: stderr }.
// `podatek` the tax rules, as the page's choice; `decyzja` adds --decyzja's columns, `ustawa`
// --ustawa's.
export function zorvanCalcCsv(plik, dziesietny, szczegoly, podatek = "2009", decyzja = false, ustawa = false) {
    const program = process.env.ZORVAN_CALC;
    if (!program)
        throw new Error("ZORVAN_CALC must name zorvan-calc");
    const argumenty = [`--decimal=${dziesietny}`, `--podatek=${podatek}`, ...(szczegoly ? ["--szczegoly"] : []), ...(decyzja ? ["--decyzja"] : []), ...(ustawa ? ["--ustawa"] : []), "--csv", plik];
    const wynik = spawnSync(program, argumenty, { maxBuffer: 512 * 1024 * 1024, env: { ...process.env, LC_ALL: "C" } });
    if (wynik.error)
        throw wynik.error;
    return { wyjscie: wynik.stdout, bledy: wynik.stderr.toString("utf8"), status: wynik.status };
}

// The decision's named texts of each officer {field: text}, by zorvan-calc --csv --decyzja with
// the page's separators under the tax rules `podatek`: {name: text} of the columns after `blad`,
// the names as the batch's header gives them.
export function decyzjeWsadem(oficerowie, separatory, podatek) {
    const { naglowek, wiersze } = wsad(oficerowie, separatory, podatek, ["--decyzja"]);
    const od = NAZWY_WYNIKOW.length + 1;
    if (naglowek[od - 1] !== "blad")
        throw new Error(`zorvan-calc's header: ${naglowek.join(";")}`);
    const nazwy = naglowek.slice(od);
    return wiersze.map((w) => Object.fromEntries(nazwy.map((n, i) => [n, w[od + i]])));
}

// The lines of one run of zorvan-calc, the way a user runs it, with `opcje` and the texts as
// FIELD=TEXT, under the tax rules `podatek`: {name: text} of the lines after the 47 results, of
// which there must be `ile`.
function poWynikachJednego(pola, { dziesietny, tysiecy }, podatek, opcje, ile) {
    const program = process.env.ZORVAN_CALC;
    if (!program)
        throw new Error("ZORVAN_CALC must name zorvan-calc");
    const wynik = spawnSync(
        program,
        [`--podatek=${podatek}`, ...opcje, `--decimal=${dziesietny}`, `--thousands=${tysiecy}`, ...Object.entries(pola).map(([p, t]) => `${p}=${t}`)],
        { encoding: "utf8", env: { ...process.env, LC_ALL: "C" } }
    );
    if (wynik.error)
        throw wynik.error;
    if (wynik.status !== 0)
        throw new Error(`zorvan-calc ended with ${wynik.status}: ${wynik.stderr}`);
    const linie = wynik.stdout.split("\n").slice(0, -1);
    if (linie.length !== NAZWY_WYNIKOW.length + ile)
        throw new Error(`zorvan-calc ${opcje.join(" ")} printed ${linie.length} lines`);
    return Object.fromEntries(linie.slice(NAZWY_WYNIKOW.length).map((l) => [l.slice(0, l.indexOf("\t")), l.slice(l.indexOf("\t") + 1)]));
}

// One officer by zorvan-calc --decyzja, the way a user runs it: {name: text} of the 60 lines
// after the 47 results.
export function decyzjaJednego(oficer, separatory, podatek) {
    return poWynikachJednego(oficer, separatory, podatek, ["--decyzja"], 60);
}

// The law view's 85 named texts and its decision's 30 of each officer {field: text, and
// data_przyjecia}, by zorvan-calc --csv --decyzja --ustawa with the page's separators under the
// tax rules `podatek`: {name: text} of the columns after the decision's, and `blad`.
export function ustawyWsadem(oficerowie, separatory, podatek) {
    const { naglowek, wiersze } = wsad(oficerowie, separatory, podatek, ["--decyzja", "--ustawa"], [...NAZWY_WEJSC, "data_przyjecia"]);
    const blad = NAZWY_WYNIKOW.length;
    const od = blad + 1 + 60;
    if (naglowek[blad] !== "blad" || naglowek[od] !== "ustawa_przepis" || naglowek.length !== od + 115)
        throw new Error(`zorvan-calc's header: ${naglowek.join(";")}`);
    const nazwy = naglowek.slice(od);
    return wiersze.map((w) => ({ blad: w[blad], teksty: Object.fromEntries(nazwy.map((n, i) => [n, w[od + i]])) }));
}

// One officer {field: text} by zorvan-calc --ustawa --decyzja with `data_przyjecia`:
// {name: text} of the 115 lines after the 47 results and the decision's 60.
export function ustawaJednego(oficer, data, separatory, podatek) {
    const teksty = poWynikachJednego({ ...oficer, data_przyjecia: data }, separatory, podatek, ["--decyzja", "--ustawa"], 60 + 115);
    return Object.fromEntries(Object.entries(teksty).slice(60));
}
