// Puts the page together into one file: the HTML with its style, the module's script, the wasm
// module itself (as base64, handed to the module's factory by the page's script), the page's
// scripts (one module, in the order given) and the icon written into it, and the
// Content-Security-Policy completed with the hashes of exactly that script and style.
//
//   node sklej_strone.mjs SZABLON STYL MODUL WASM IKONA WYJSCIE SKRYPT...
import { createHash } from "node:crypto";
import { readFileSync, writeFileSync } from "node:fs";

const [szablon, styl, modul, wasm, ikona, wyjscie, ...skrypty] = process.argv.slice(2);
if (skrypty.length === 0) {
    console.error("usage: node sklej_strone.mjs SZABLON STYL MODUL WASM IKONA WYJSCIE SKRYPT...");
    process.exit(2);
}
const czytaj = (plik) => readFileSync(plik, "utf8");

// The projection rows, k = 1 to 20: old system, the row's caption, new system. An <output> is a
// polite live region: a screen reader reads today's seven results after a press, but not these
// forty as well.
function napisWiersza(k) {
    if (k === 1)
        return "1 rok";
    return k <= 4 ? `${k} lata` : `${k} lat`;
}
const wiersze = [];
for (let k = 1; k <= 20; ++k) {
    const napis = napisWiersza(k);
    wiersze.push(
        `<tr><td><output id="stary${k}" aria-label="STARY SYSTEM, ${napis}" aria-live="off"></output></td>` +
            `<th id="Label${k + 3}" scope="row">${napis}</th>` +
            `<td><output id="nowy${k}" aria-label="NOWY SYSTEM, ${napis}" aria-live="off"></output></td></tr>`
    );
}

// "Jak to policzono?": a table for each system's lines, titled by the heading above it; the
// page's script fills both after a run with results.
const tabeleSystemow = ["stary", "nowy"].map(
    (system) =>
        `<div class="raport_system">\n<h3 id="raport_${system}_tytul"></h3>\n` +
        `<table id="raport_${system}" aria-labelledby="raport_${system}_tytul">\n` +
        `<thead><tr><th scope="col">Pozycja</th><th scope="col">Wartość</th><th scope="col">Zasada</th></tr></thead>\n` +
        `<tbody></tbody>\n</table>\n</div>`
);

const tekstSkryptu = [
    czytaj(modul).trim(),
    `const ZORVAN_WASM = "${readFileSync(wasm).toString("base64")}";`,
    ...skrypty.map(czytaj),
].join("\n");
const tekstStylu = czytaj(styl);
for (const [tekst, koniec] of [[tekstSkryptu, "</script"], [tekstStylu, "</style"]]) {
    if (tekst.toLowerCase().includes(koniec)) {
        console.error(`sklej_strone: "${koniec}" inside the inlined text would end it early`);
        process.exit(1);
    }
}
const skrot = (tekst) => `sha256-${createHash("sha256").update(tekst, "utf8").digest("base64")}`;

const wstawki = {
    "@SKRYPT_SHA256@": skrot(tekstSkryptu),
    "@STYL_SHA256@": skrot(tekstStylu),
    "@IKONA@": `data:image/svg+xml;base64,${readFileSync(ikona).toString("base64")}`,
    "@STYL@": tekstStylu,
    "@WIERSZE_PROGNOZ@": wiersze.join("\n"),
    "@TABELE_SYSTEMOW@": tabeleSystemow.join("\n"),
    "@SKRYPT@": tekstSkryptu,
};
let strona = czytaj(szablon);
for (const [znacznik, tekst] of Object.entries(wstawki)) {
    const kawalki = strona.split(znacznik);
    if (kawalki.length !== 2) {
        console.error(`sklej_strone: ${znacznik} must occur once in ${szablon}`);
        process.exit(1);
    }
    strona = kawalki.join(tekst);
}
writeFileSync(wyjscie, strona);
