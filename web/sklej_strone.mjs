// Puts the page together into one file: the HTML with its style, the page's scripts with the
// module's script and the wasm module itself (as base64, handed to the module's factory by the
// page's script), the icon, and the Content-Security-Policy completed with the hashes of exactly
// that script and style.
//
//   node sklej_strone.mjs SZABLON STYL MODUL WASM IKONA WYJSCIE SKRYPT...
//
// The first SKRYPT is the page's script; the others are the files it imports, directly or through
// one another. Each is written as a module: `import { a, b } from "./plik.js";` lines at its
// head and `export function` or `export const` for what it gives; "./zorvan_modul.js" is the
// module's factory `zorvanModul` and its bytes `ZORVAN_WASM`, which this script writes. The page
// gets them as one script, each file in a scope of its own, run in the order in which a browser
// would run them as modules (what a file imports before the file), so that nothing reaches
// another file except through its imports.
//
// The build runs the wasm module once here: the captions of the rows of further service are the
// calculation's own, and so are the captions the page shares with the window, which the template
// names as @PODPIS:name@ (name: the element's id) in an element's text or its aria-label, and
// whose rows of service it writes as @WIERSZ_STAZU:opis:pole@. The figures of stale.js are
// written into the style where it says @NAME@.
import { createHash } from "node:crypto";
import { readFileSync, writeFileSync } from "node:fs";
import { basename } from "node:path";
import vm from "node:vm";

const [szablon, styl, modul, wasm, ikona, wyjscie, ...skrypty] = process.argv.slice(2);
if (skrypty.length === 0) {
    console.error("usage: node sklej_strone.mjs SZABLON STYL MODUL WASM IKONA WYJSCIE SKRYPT...");
    process.exit(2);
}
const czytaj = (plik) => readFileSync(plik, "utf8");
function porazka(komunikat) {
    console.error(`sklej_strone: ${komunikat}`);
    process.exit(1);
}

// ---- the scripts as modules ----

const MODUL_WASM = "zorvan_modul";
const IMPORT = /^import \{([^}]*)\} from "\.\/(\w+)\.js";$/;
const EXPORT = /^export (?:function|const) (\w+)/;

// A line that is only a comment, or nothing: the sources explain themselves to whoever reads
// them in the repository; the page carries the code alone (a comment after code stays).
const BEZ_KODU = /^\s*(?:\/\/.*)?$/;

// A file's text with its imports and exports taken out and its comment lines left out:
// { importy: [[names, from]], eksporty, tresc }.
function czytajModul(nazwa, tekst) {
    const importy = [];
    const eksporty = [];
    let kod = false;
    const wszystkie = tekst.split("\n");
    // Inside a template literal over several lines a line of "//" is text: none may span lines.
    const przez = wszystkie.find((linia) => (linia.match(/`/g)?.length ?? 0) % 2 === 1);
    if (przez !== undefined)
        porazka(`${nazwa}.js: a template literal over several lines, whose lines could be taken for comments: ${przez}`);
    // The indentation goes too (4.6 KB): with no template literal over several lines, no line
    // begins inside a string.
    const linie = wszystkie.filter((linia) => !BEZ_KODU.test(linia)).map((wcieta) => {
        const linia = wcieta.trimStart();
        const imp = IMPORT.exec(linia);
        if (imp !== null) {
            if (kod)
                porazka(`${nazwa}.js: an import below the code, which would run before it: ${linia}`);
            const nazwy = imp[1].split(",").map((n) => n.trim());
            importy.push([nazwy, imp[2]]);
            return `const { ${nazwy.join(", ")} } = modul_${imp[2]};`;
        }
        const eksp = EXPORT.exec(linia);
        if (eksp !== null) {
            eksporty.push(eksp[1]);
            return linia.slice("export ".length);
        }
        if (/^(?:import|export)\b/.test(linia))
            porazka(`${nazwa}.js: only "import { … } from "./plik.js";" and "export function|const" are put together: ${linia}`);
        kod ||= !BEZ_KODU.test(linia);
        return linia;
    });
    return { importy, eksporty, tresc: linie.join("\n").trim() };
}

const moduly = new Map([
    [
        MODUL_WASM,
        {
            importy: [],
            eksporty: ["zorvanModul", "ZORVAN_WASM"],
            tresc: `${czytaj(modul).trim()}\nconst ZORVAN_WASM = "${readFileSync(wasm).toString("base64")}";`,
        },
    ],
]);
const sciezki = new Map();
for (const plik of skrypty) {
    const nazwa = basename(plik, ".js");
    if (!/^\w+$/.test(nazwa) || moduly.has(nazwa))
        porazka(`${plik}: the name must be a word of its own`);
    sciezki.set(nazwa, plik);
    moduly.set(nazwa, czytajModul(nazwa, czytaj(plik)));
}

// The files in the order a browser runs modules: each after everything it imports.
const kolejnosc = [];
const wToku = new Set();
function odwiedz(nazwa, kto) {
    const m = moduly.get(nazwa);
    if (m === undefined)
        porazka(`${kto}.js imports ./${nazwa}.js, which is not among the scripts`);
    if (kolejnosc.includes(nazwa))
        return;
    if (wToku.has(nazwa))
        porazka(`${nazwa}.js imports itself through ${kto}.js`);
    wToku.add(nazwa);
    for (const [nazwy, z] of m.importy) {
        odwiedz(z, nazwa);
        const brak = nazwy.filter((n) => !moduly.get(z).eksporty.includes(n));
        if (brak.length > 0)
            porazka(`${nazwa}.js imports ${brak.join(", ")}, which ./${z}.js does not export`);
    }
    wToku.delete(nazwa);
    kolejnosc.push(nazwa);
}
const glowny = basename(skrypty[0], ".js");
odwiedz(glowny, glowny);
const nieuzywane = [...sciezki.keys()].filter((n) => !kolejnosc.includes(n));
if (nieuzywane.length > 0)
    porazka(`${nieuzywane.join(", ")}: given but not imported by ${glowny}.js`);

const tekstSkryptu = kolejnosc
    .map((nazwa) => {
        const { eksporty, tresc } = moduly.get(nazwa);
        return nazwa === glowny
            ? `(() => {\n${tresc}\n})();`
            : `const modul_${nazwa} = (() => {\n${tresc}\nreturn { ${eksporty.join(", ")} };\n})();`;
    })
    .join("\n");

// A file without imports as Node runs it: the build's own use of the page's code.
const zaladuj = (nazwa) =>
    import(`data:text/javascript;base64,${Buffer.from(czytaj(sciezki.get(nazwa))).toString("base64")}`);

// ---- the projection rows, captioned by the calculation ----

const { odbierzPakiet } = await zaladuj("pakiet");
const fabryka = vm.runInThisContext(`${czytaj(modul)}\nzorvanModul`);
const modulWasm = await fabryka({ wasmBinary: readFileSync(wasm) });
const podpisyLat = odbierzPakiet(modulWasm, modulWasm._zorvan_podpisy_lat());
const parySlow = odbierzPakiet(modulWasm, modulWasm._zorvan_podpisy_okna());
const podpisyOkna = new Map();
for (let i = 0; i < parySlow.length; i += 2)
    podpisyOkna.set(parySlow[i], parySlow[i + 1]);

// A text as it may stand in an element or in a quoted attribute.
const wHtml = (tekst) =>
    tekst.replaceAll("&", "&amp;").replaceAll("<", "&lt;").replaceAll(">", "&gt;").replaceAll('"', "&quot;");
const podpis = (nazwa) => {
    const tekst = podpisyOkna.get(nazwa);
    if (tekst === undefined)
        porazka(`${szablon}: @PODPIS:${nazwa}@ is not a caption of the window`);
    return wHtml(tekst);
};

// The shown systems: name (the prefix of the fields), heading, the field of today's net pension.
const systemy = [];
{
    const teksty = odbierzPakiet(modulWasm, modulWasm._zorvan_nazwy_systemow());
    for (let i = 0; i < teksty.length; i += 3)
        systemy.push({ nazwa: teksty[i], naglowek: teksty[i + 1], poleDzis: teksty[i + 2] });
}
// The grid was drawn for two systems, as the window's: the old one, the row's caption, the new
// one. Each further system gets a column to the right, headed by its name over today's net
// pension.
const dalszeSystemy = systemy.slice(2);
const naglowekDalszego = ({ naglowek }) => naglowek.toLocaleUpperCase("pl");
const naglowkiDalszychSystemow = dalszeSystemy.map(
    (s) =>
        `<th class="dalszy_system" scope="col">${naglowekDalszego(s)}<br>` +
        `<output id="${s.poleDzis}" aria-label="${naglowekDalszego(s)}, dziś"></output></th>`
);

// The projection rows, k = 1 to 20: old system, the row's caption, new system. An <output> is a
// polite live region: a screen reader reads today's seven results after a press, but not these
// forty as well.
const wiersze = podpisyLat.map((napis, i) => {
    const k = i + 1;
    return (
        `<tr><td><output id="stary${k}" aria-label="${podpis("Label2")}, ${napis}" aria-live="off"></output></td>` +
        `<th id="Label${k + 3}" scope="row">${napis}</th>` +
        `<td><output id="nowy${k}" aria-label="${podpis("Label3")}, ${napis}" aria-live="off"></output></td>` +
        dalszeSystemy
            .map(
                (s) =>
                    `<td><output id="${s.nazwa}${k}" aria-label="${naglowekDalszego(s)}, ${napis}" aria-live="off"></output></td>`
            )
            .join("") +
        `</tr>`
    );
});

// The choice of the tax rules: one option per set of rules the calculation knows, the default's
// selected.
const [domyslnePrzepisy, ...nazwyPrzepisow] = odbierzPakiet(modulWasm, modulWasm._zorvan_przepisy_podatkowe());
const opcjePodatku = nazwyPrzepisow.map(
    (nazwa) => `<option value="${nazwa}"${nazwa === domyslnePrzepisy ? " selected" : ""}>${nazwa}</option>`
);

// "Jak to policzono?": a table for each system's lines, titled by the heading above it; the
// page's script fills them after a run with results, finding each by the system's name.
const tabeleSystemow = systemy.map(
    ({ nazwa: system }) =>
        `<div class="raport_system">\n<h3 id="raport_${system}_tytul"></h3>\n` +
        `<table id="raport_${system}" aria-labelledby="raport_${system}_tytul">\n` +
        `<thead><tr><th scope="col">Pozycja</th><th scope="col">Wartość</th><th scope="col">Zasada</th></tr></thead>\n` +
        `<tbody></tbody>\n</table>\n</div>`
);
// The report's projection: a column per system.
const naglowekPrognozy =
    `<thead><tr><th scope="col">Dalsza służba</th>` +
    systemy.map(({ naglowek }) => `<th scope="col">${naglowek}</th>`).join("") +
    `</tr></thead>`;

// "Jak to policzono?" says that the new system's rules are the calculation's own, in the
// calculation's sentence, whose pointer to "Według ustawy" becomes a link to that section.
const [uwaga] = odbierzPakiet(modulWasm, modulWasm._zorvan_uwaga_nowego_systemu());
const odnosnik = "„Według ustawy”";
if (!uwaga.includes(odnosnik))
    porazka(`the calculation's sentence on the new system no longer points to ${odnosnik}`);
const uwagaNowegoSystemu = wHtml(uwaga).replace(odnosnik, `<a href="#ustawa">${odnosnik}</a>`);

// ---- the style, with the figures it shares with the script ----

// The style without its comments, for the same reason.
let tekstStylu = czytaj(styl).replaceAll(/\/\*[\s\S]*?\*\/\n?/g, "");
for (const [nazwa, wartosc] of Object.entries(await zaladuj("stale")))
    tekstStylu = tekstStylu.replaceAll(`@${nazwa}@`, String(wartosc));

// The decision's palette from the calculation, as the window draws it: a rule for each line,
// its dash in widths of the line made into the page's lengths.
const GRUBOSC_LINII_DECYZJI = 2.5;
const [kolorNajlepszego, kolorZera, ...styleLinii] = odbierzPakiet(modulWasm, modulWasm._zorvan_paleta_decyzji());
const regulyLinii = [];
for (let n = 0; n < styleLinii.length / 2; ++n) {
    const [kolor, kreska] = styleLinii.slice(2 * n, 2 * n + 2);
    const dlugosci = kreska === "" ? "none" : kreska.split(" ").map((d) => Number(d) * GRUBOSC_LINII_DECYZJI).join(" ");
    regulyLinii.push(`.linia_${n} {\n    stroke: ${kolor};\n    stroke-dasharray: ${dlugosci};\n}`);
}
for (const [nazwa, wartosc] of Object.entries({
    GRUBOSC_LINII_DECYZJI,
    STYLE_LINII_DECYZJI: regulyLinii.join("\n\n"),
    KOLOR_NAJLEPSZEGO_DECYZJI: kolorNajlepszego,
    KOLOR_ZERA_DECYZJI: kolorZera,
}))
    tekstStylu = tekstStylu.replaceAll(`@${nazwa}@`, String(wartosc));
// Its indentation, empty lines and the spaces after a property's name and before a rule's brace
// stay in the source too (650 bytes); a value over several lines keeps its line breaks.
tekstStylu = tekstStylu
    .split("\n")
    .map((linia) =>
        linia
            .trim()
            .replace(/^([a-z-]+): /, "$1:")
            .replace(/ \{$/, "{")
    )
    .filter((linia) => linia !== "")
    .join("\n");
const nieznany = /@[A-Z_]+@/.exec(tekstStylu);
if (nieznany !== null)
    porazka(`${styl}: ${nieznany[0]} is not a figure of stale.js or of the decision's palette`);

for (const [tekst, koniec] of [[tekstSkryptu, "</script"], [tekstStylu, "</style"]]) {
    if (tekst.toLowerCase().includes(koniec))
        porazka(`"${koniec}" inside the inlined text would end it early`);
}
const skrot = (tekst) => `sha256-${createHash("sha256").update(tekst, "utf8").digest("base64")}`;

const wstawki = {
    "@SKRYPT_SHA256@": skrot(tekstSkryptu),
    "@STYL_SHA256@": skrot(tekstStylu),
    "@IKONA@": `data:image/svg+xml;base64,${readFileSync(ikona).toString("base64")}`,
    "@STYL@": tekstStylu,
    "@WIERSZE_PROGNOZ@": wiersze.join("\n"),
    "@OPCJE_PODATKU@": opcjePodatku.join(""),
    "@TABELE_SYSTEMOW@": tabeleSystemow.join("\n"),
    "@LICZBA_POL_DECYZJI@": odbierzPakiet(modulWasm, modulWasm._zorvan_liczba_pol_decyzji())[0],
    "@NAGLOWEK_PROGNOZY@": naglowekPrognozy,
    "@NAGLOWKI_DALSZYCH_SYSTEMOW@": naglowkiDalszychSystemow.join(""),
    "@UWAGA_NOWEGO_SYSTEMU@": uwagaNowegoSystemu,
    "@SKRYPT@": tekstSkryptu,
};
// A length of service as the window has it (uklad_okna.cpp): its caption, the years box and
// "lat", the months box and "miesięcy", the labels named opis_, opis1_ and opis2_<opis>, the
// boxes lata_ and miesiace_<pole>; the template writes each row as @WIERSZ_STAZU:opis:pole@.
const wierszStazu = (_, opis, pole) =>
    [
        `<div class="para">`,
        `<span id="opis_${opis}" class="opis">@PODPIS:opis_${opis}@</span>`,
        `<input id="lata_${pole}" type="text" inputmode="decimal" spellcheck="false" value="0" aria-label="@PODPIS:lata_${pole}@">`,
        `<label id="opis1_${opis}" for="lata_${pole}">@PODPIS:opis1_${opis}@</label>`,
        `<input id="miesiace_${pole}" type="text" inputmode="decimal" spellcheck="false" value="0" aria-label="@PODPIS:miesiace_${pole}@">`,
        `<label id="opis2_${opis}" for="miesiace_${pole}">@PODPIS:opis2_${opis}@</label>`,
        `</div>`,
    ].join("\n");

// The window's captions first, into the template alone: every one of them must stand in the page.
const uzyte = new Set();
let strona = czytaj(szablon)
    .replaceAll(/@WIERSZ_STAZU:(\w+):(\w+)@/g, wierszStazu)
    .replaceAll(/@PODPIS:(\w+)@/g, (_, nazwa) => {
        uzyte.add(nazwa);
        return podpis(nazwa);
    });
const brakujace = [...podpisyOkna.keys()].filter((nazwa) => !uzyte.has(nazwa));
if (brakujace.length > 0)
    porazka(`${szablon}: no place for the window's captions ${brakujace.join(", ")}`);
for (const [znacznik, tekst] of Object.entries(wstawki)) {
    const kawalki = strona.split(znacznik);
    if (kawalki.length !== 2)
        porazka(`${znacznik} must occur once in ${szablon}`);
    strona = kawalki.join(tekst);
}
writeFileSync(wyjscie, strona);
