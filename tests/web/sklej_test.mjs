// web/sklej_strone.mjs puts the page's scripts together only as they import one another: run
// over the sources as they are, it writes the page the build wrote; a set of scripts that would
// leave a file reaching for what it does not import, or a style with a figure nobody gives, stops
// the build with a message that names the fault.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { after, test } from "node:test";
import { fileURLToPath } from "node:url";
import { sciezkaStrony } from "./przegladarka.mjs";

const WEB = fileURLToPath(new URL("../../web/", import.meta.url));
const STRONA = join(WEB, "strona");
const ZBUDOWANA = dirname(sciezkaStrony());
const GLOWNY = "zorvan.js";

const katalog = mkdtempSync(join(tmpdir(), "zorvan-sklej-"));
after(() => rmSync(katalog, { recursive: true, force: true }));

// Runs sklej_strone.mjs over copies of the sources, each file changed by `zmiany` (name → a
// function of its text, or null to leave it out), the page's script first, as the build does.
function sklej(zmiany = {}, nazwa = "przypadek") {
    const cel = mkdtempSync(join(katalog, `${nazwa}-`));
    const pliki = [...new Set([...readdirSync(STRONA), ...Object.keys(zmiany)])];
    for (const plik of pliki) {
        const zmiana = zmiany[plik] ?? ((t) => t);
        if (zmiana === null)
            continue;
        const zrodlo = join(STRONA, plik);
        writeFileSync(join(cel, plik), zmiana(existsSync(zrodlo) ? readFileSync(zrodlo, "utf8") : ""));
    }
    const skrypty = pliki
        .filter((p) => p.endsWith(".js") && zmiany[p] !== null)
        .sort((a, b) => (b === GLOWNY) - (a === GLOWNY))
        .map((p) => join(cel, p));
    const wyjscie = join(cel, "zorvan.html");
    const wynik = spawnSync(
        process.execPath,
        [
            join(WEB, "sklej_strone.mjs"),
            join(cel, "zorvan.html"),
            join(cel, "zorvan.css"),
            join(ZBUDOWANA, "zorvan_modul.js"),
            join(ZBUDOWANA, "zorvan_modul.wasm"),
            join(cel, "ikona.svg"),
            wyjscie,
            ...skrypty,
        ],
        { encoding: "utf8" }
    );
    return { status: wynik.status, blad: wynik.stderr, wyjscie };
}

test("over the sources as they are it writes the page the build wrote", () => {
    const { status, blad, wyjscie } = sklej({}, "zrodla");
    assert.equal(status, 0, blad);
    assert.ok(readFileSync(wyjscie).equals(readFileSync(sciezkaStrony())), "another page than build-web's");
});

const PRZYPADKI = [
    {
        opis: "a file that the page's script imports is not given",
        zmiany: { "raport_na_zadanie.js": null },
        blad: /zorvan\.js imports \.\/raport_na_zadanie\.js, which is not among the scripts/,
    },
    {
        opis: "a file given that nothing imports",
        zmiany: { "zbedny.js": () => "export const ZBEDNY = 1;\n" },
        blad: /zbedny: given but not imported by zorvan\.js/,
    },
    {
        opis: "a name imported that its file does not export",
        zmiany: { "raport.js": (t) => t.replace("export function odslonRaport", "function odslonRaport") },
        blad: /raport_na_zadanie\.js imports odslonRaport, which \.\/raport\.js does not export/,
    },
    {
        opis: "two files importing each other",
        zmiany: { "raport.js": (t) => `import { zapomnijPrzebieg } from "./raport_na_zadanie.js";\n${t}` },
        blad: /imports itself through/,
    },
    {
        opis: "an import below code, which would run before the import",
        zmiany: { "raport.js": (t) => `${t}import { wywolaj } from "./pakiet.js";\n` },
        blad: /raport\.js: an import below the code/,
    },
    {
        opis: "an export of another form",
        zmiany: { "pakiet.js": (t) => `${t}export default 1;\n` },
        blad: /pakiet\.js: only "import/,
    },
    {
        opis: "a figure in the style that stale.js does not give",
        zmiany: { "zorvan.css": (t) => t.replace("@SZEROKI_UKLAD_OD@px", "@SZEROKI_UKLAD@px") },
        blad: /@SZEROKI_UKLAD@ is not a figure of stale\.js/,
    },
    {
        opis: "a caption the window does not have",
        zmiany: { "zorvan.html": (t) => t.replace("@PODPIS:opis_w_tym@", "@PODPIS:opis_w_tymm@") },
        blad: /@PODPIS:opis_w_tymm@ is not a caption of the window/,
    },
    {
        opis: "a caption of the window left out of the page",
        zmiany: { "zorvan.html": (t) => t.replace("@PODPIS:zastrzezenie3@", "Opracowanie: zespół Zorvan") },
        blad: /no place for the window's captions zastrzezenie3/,
    },
];

for (const { opis, zmiany, blad } of PRZYPADKI) {
    test(`stops the build: ${opis}`, () => {
        const wynik = sklej(zmiany);
        assert.equal(wynik.status, 1, wynik.blad);
        assert.match(wynik.blad, blad);
    });
}
