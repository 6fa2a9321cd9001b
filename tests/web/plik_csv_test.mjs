// "Oblicz plik CSV": a unit's file computed in the page gives, byte for byte, the file that
// zorvan-calc --csv writes with the browser's separators (no grouping, the delimiter after the
// decimal separator), with and without the breakdown's 55 columns and the decision's 60
// (--szczegoly, --decyzja), and of the law view from the file's dates (--ustawa), under the tax
// rules chosen on the page (zorvan-calc's --podatek);
// with a byte order mark, CRLF
// and LF, quoted line breaks, rows that fail (short, quoting, not UTF-8) and empty lines. A
// header that stops the batch gives zorvan-calc's message in the error box, hides the progress
// and leaves the control ready for the next file. A file large enough
// to take several slices moves the progress bar; a file dropped on the page is taken as a chosen
// one. The download is a blob: URL named for the day; nothing is requested and nothing is
// logged.
import assert from "node:assert/strict";
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, test } from "node:test";
import { generujDaty } from "./daty_przyjecia.mjs";
import { plikJednostki } from "./plik_jednostki.mjs";
import { otworzStrone, uruchomPrzegladarke } from "./przegladarka.mjs";
import { sluchajKarty } from "./zdarzenia_strony.mjs";
import { zorvanCalcCsv } from "./zorvan_calc.mjs";

const przegladarka = await uruchomPrzegladarke();
const katalog = mkdtempSync(join(tmpdir(), "zorvan-plik-csv-"));
after(async () => {
    await przegladarka.close();
    rmSync(katalog, { recursive: true, force: true });
});

const dzisiaj = () => {
    const d = new Date();
    return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, "0")}-${String(d.getDate()).padStart(2, "0")}`;
};

// Opens a page whose downloads go to a directory of their own, watched for requests and errors.
async function otworz(jezyk) {
    let zdarzenia;
    const karta = await otworzStrone(przegladarka, { jezyk, przedZaladowaniem: (k) => (zdarzenia = sluchajKarty(k)) });
    const pobrane = mkdtempSync(join(katalog, "pobrane-"));
    const cdp = await karta.createCDPSession();
    await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: pobrane });
    return { karta, zdarzenia, pobrane };
}

// Drops a file of `tresc` named `nazwa` onto the page, as a file manager would.
function upusc(karta, nazwa, tresc) {
    return karta.evaluate(
        (nazwa, tresc) => {
            const dane = new DataTransfer();
            dane.items.add(new File([tresc], nazwa, { type: "text/csv" }));
            const cel = document.getElementById("prognozy");
            for (const rodzaj of ["dragenter", "dragover", "drop"])
                cel.dispatchEvent(new DragEvent(rodzaj, { dataTransfer: dane, bubbles: true, cancelable: true }));
        },
        nazwa,
        tresc
    );
}

// How long a file may take in the page, the largest of these included, on a loaded machine.
const CZEKANIE_NA_PLIK = 60000;

// Chooses `plik` in the page, with the breakdown or without (and the decision's columns with
// `decyzja`, the law view's with `ustawa`); returns what the page then shows:
// { blad: the error box's text or "", pobrane: the downloaded bytes or null, nazwa, adres,
// postep: the progress values seen on the way }.
// With `upuszczony` the file is dropped onto the page instead.
async function policzWStronie({ karta, pobrane }, plik, szczegoly, upuszczony = false, podatek = "2009", decyzja = false, ustawa = false) {
    await karta.$eval("#plik_csv_szczegoly", (p, s) => (p.checked = s), szczegoly);
    await karta.$eval("#plik_csv_decyzja", (p, d) => (p.checked = d), decyzja);
    await karta.$eval("#plik_csv_ustawa", (p, u) => (p.checked = u), ustawa);
    await karta.select("#podatek", podatek);
    const widziane = new Set();
    if (upuszczony)
        await upusc(karta, "upuszczony.csv", readFileSync(plik, "utf8"));
    else
        await (await karta.$("#plik_csv_wybor")).uploadFile(plik);
    // The page ends a file by offering the result or by opening the error box; a page that never
    // starts on the file (the chosen file ignored) fails here, saying what it waited for.
    const termin = Date.now() + CZEKANIE_NA_PLIK;
    for (;;) {
        const stan = await karta.evaluate(() => ({
            koniec: !document.getElementById("plik_csv_pobierz").hidden || document.getElementById("okno_bledu").open,
            postep: document.getElementById("plik_csv_postep").value,
            razem: document.getElementById("plik_csv_postep").max,
            napis: document.getElementById("plik_csv_stan").textContent,
        }));
        widziane.add(`${stan.postep}/${stan.razem}`);
        if (stan.koniec)
            break;
        if (Date.now() > termin)
            assert.fail(
                `waited ${CZEKANIE_NA_PLIK / 1000} s for the page to offer the result of ${plik} or to open the error box; ` +
                    `it says "${stan.napis}", progress seen: ${[...widziane].join(" ")}`
            );
        await new Promise((r) => setTimeout(r, 15));
    }
    const strona = await karta.evaluate(() => {
        const okno = document.getElementById("okno_bledu");
        const blad = okno.open ? document.getElementById("okno_bledu_tekst").textContent : "";
        if (okno.open)
            document.getElementById("okno_bledu_ok").click();
        const link = document.getElementById("plik_csv_pobierz");
        return { blad, nazwa: link.hidden ? "" : link.download, adres: link.hidden ? "" : link.href };
    });
    let bajty = null;
    if (strona.blad === "") {
        const przed = new Set(readdirSync(pobrane));
        await karta.click("#plik_csv_pobierz");
        const sciezka = join(pobrane, strona.nazwa);
        const pobrany = () => !przed.has(strona.nazwa) && existsSync(sciezka) && !readdirSync(pobrane).some((n) => n.endsWith(".crdownload"));
        for (let i = 0; i < 400 && !pobrany(); ++i)
            await new Promise((r) => setTimeout(r, 25));
        assert.ok(pobrany(), `waited 10 s for the download of ${strona.nazwa} into ${pobrane}`);
        bajty = readFileSync(sciezka);
        rmSync(sciezka);
    }
    return { ...strona, pobrane: bajty, postep: [...widziane] };
}

for (const { jezyk, dziesietny, ogranicznik } of [
    { jezyk: "pl-PL", dziesietny: ",", ogranicznik: ";" },
    { jezyk: "en-US", dziesietny: ".", ogranicznik: "," },
]) {
    test(`${jezyk}: a unit's file computed in the page is zorvan-calc --csv's, byte for byte`, async () => {
        const plik = join(katalog, `jednostka-${jezyk}.csv`);
        writeFileSync(plik, plikJednostki(400, dziesietny, ogranicznik));
        const strona = await otworz(jezyk);
        // Both tax rules, with the breakdown and without, with the decision's columns and without.
        const przypadki = [[false, "2009", false], [true, "2009", false], [true, "2026", false], [false, "2026", true], [true, "2009", true]];
        for (const [szczegoly, podatek, decyzja] of przypadki) {
            const oczekiwane = zorvanCalcCsv(plik, dziesietny, szczegoly, podatek, decyzja);
            assert.equal(oczekiwane.status, 1, "some rows end with an error");
            const w = await policzWStronie(strona, plik, szczegoly, false, podatek, decyzja);
            assert.equal(w.blad, "");
            assert.equal(w.nazwa, `zorvan-wyniki-${dzisiaj()}.csv`);
            assert.match(w.adres, /^blob:/);
            assert.ok(w.pobrane.equals(oczekiwane.wyjscie), `the page's file differs from zorvan-calc's (${podatek}${szczegoly ? ", breakdown" : ""}${decyzja ? ", decision" : ""})`);
            // The rows that fail carry their text in `blad`: the file is more than the header.
            const tekst = oczekiwane.wyjscie.toString("utf8");
            for (const problem of ["fields, the header has", "text after the closing quote", "invalid UTF-8 in", "is not a valid floating point value"])
                assert.ok(tekst.includes(problem), problem);
        }
        const stan = await strona.karta.$eval("#plik_csv_stan", (s) => s.textContent);
        assert.match(stan, /policzono wierszy: 40\d, z błędem: \d+ \(kolumna blad\)\.$/);
        assert.deepEqual(strona.zdarzenia.zadania, [strona.karta.url()]);
        assert.deepEqual(strona.zdarzenia.bledy, []);
        await strona.karta.close();
    });
}

// A file with the dates of joining, one of them markup and some not dates at all: the law view's
// columns (and the decision's over its series) are zorvan-calc --ustawa's byte for byte, a bad
// date is its row's error in `blad`, and nothing of the file becomes markup in the page.
test("pl-PL: the law view's columns from a file's dates are zorvan-calc --ustawa's, byte for byte", async () => {
    const wrogi = "<img src=x onerror=window.wstrzykniete=1>";
    const daty = [...generujDaty(2025, 40), wrogi, "1.9.2005", "2001-02-29"];
    const plik = join(katalog, "jednostka-z-datami.csv");
    writeFileSync(plik, plikJednostki(300, ",", ";", Infinity, daty));
    const strona = await otworz("pl-PL");
    for (const [szczegoly, podatek, decyzja, ustawa] of [[false, "2026", false, true], [true, "2009", true, true], [false, "2009", true, false]]) {
        const oczekiwane = zorvanCalcCsv(plik, ",", szczegoly, podatek, decyzja, ustawa);
        const w = await policzWStronie(strona, plik, szczegoly, false, podatek, decyzja, ustawa);
        const opis = `${podatek}${szczegoly ? ", breakdown" : ""}${decyzja ? ", decision" : ""}${ustawa ? ", law" : ""}`;
        assert.equal(w.blad, "", opis);
        // The tick decides the columns; read only with them, a bad date is its row's error.
        const tekst = w.pobrane.toString("utf8");
        assert.equal(tekst.includes("ustawa_przepis"), ustawa, opis);
        assert.equal(tekst.includes(`'${wrogi}' nie jest poprawną datą (RRRR-MM-DD lub DD.MM.RRRR).`), ustawa, opis);
        assert.ok(w.pobrane.equals(oczekiwane.wyjscie), `the page's file differs from zorvan-calc's (${opis})`);
    }
    const znaczniki = await strona.karta.evaluate(() => ({ obrazy: document.querySelectorAll("img").length, wstrzykniete: window.wstrzykniete === 1 }));
    assert.deepEqual(znaczniki, { obrazy: 0, wstrzykniete: false });
    assert.deepEqual(strona.zdarzenia.bledy, []);
    await strona.karta.close();
});

test("a header that stops the batch gives zorvan-calc's message in the error box, and no file", async () => {
    const NAGLOWKI = [
        ["empty", ""],
        ["only empty lines", "\uFEFF\r\n\r\n"],
        ["not an input field", "dochod_brutto;wiek\r\n4000;40\r\n"],
        ["a result field", "lata_wiek;emerytura_netto\r\n40;1\r\n"],
        ["a field twice", "lata_wiek;lata_policja;lata_wiek\r\n40;15;40\r\n"],
        ["a broken quote", 'lata_wiek;"lata_policja"x\r\n'],
    ];
    const strona = await otworz("pl-PL");
    for (const [opis, tresc] of NAGLOWKI) {
        const plik = join(katalog, "naglowek.csv");
        writeFileSync(plik, tresc);
        const oczekiwane = zorvanCalcCsv(plik, ",", false);
        assert.equal(oczekiwane.status, 2, opis);
        assert.equal(oczekiwane.wyjscie.length, 0, opis);
        const w = await policzWStronie(strona, plik, false);
        assert.equal(w.blad, oczekiwane.bledy.replace(`zorvan-calc: ${plik}: `, "naglowek.csv: ").trimEnd(), opis);
        assert.equal(w.pobrane, null, opis);
        // Nothing is under way any more: no progress shown, and the control takes a file again,
        // the same one too (the same file chosen twice is a change only to an emptied input).
        const po = await strona.karta.evaluate(() => ({
            postep: !document.getElementById("plik_csv_postep_blok").hidden,
            stan: document.getElementById("plik_csv_stan").textContent,
            wybor: document.getElementById("plik_csv_wybor").value,
            wylaczony: document.getElementById("plik_csv_wybor").disabled,
        }));
        assert.deepEqual(po, { postep: false, stan: "naglowek.csv: nagłówek zatrzymał obliczenia.", wybor: "", wylaczony: false }, opis);
    }
    assert.deepEqual(strona.zdarzenia.bledy, []);
    await strona.karta.close();
});

test("a large file is computed in slices: the progress bar moves, and the result is zorvan-calc's", async () => {
    const plik = join(katalog, "duza.csv");
    writeFileSync(plik, plikJednostki(30000, ",", ";"));
    const strona = await otworz("pl-PL");
    const poczatek = performance.now();
    const w = await policzWStronie(strona, plik, false);
    const sekundy = (performance.now() - poczatek) / 1000;
    console.log(`30 000 rows in ${sekundy.toFixed(2)} s, polled; progress seen: ${w.postep.join(" ")}`);
    const oczekiwane = zorvanCalcCsv(plik, ",", false).wyjscie;
    assert.ok(w.pobrane.equals(oczekiwane));
    // Every output line is a row (no result text holds a line break), the first the header.
    const wierszy = oczekiwane.toString("latin1").split("\r\n").length - 2;
    assert.ok(w.postep.includes(`${wierszy}/${wierszy}`), "the bar ends full");
    const posrodku = w.postep.filter((p) => {
        const [zrobione, razem] = p.split("/").map(Number);
        return razem === wierszy && zrobione > 0 && zrobione < razem;
    });
    assert.ok(posrodku.length >= 3, `the progress bar stood between its ends only at ${JSON.stringify(posrodku)}`);
    assert.deepEqual(strona.zdarzenia.bledy, []);
    await strona.karta.close();
});

test("a file dropped anywhere on the page is computed as a chosen one", async () => {
    const plik = join(katalog, "upuszczony.csv");
    writeFileSync(plik, "lata_wiek;dochod_brutto;lata_policja\r\n40;4000;15\r\n41;abc;15\r\n");
    const strona = await otworz("pl-PL");
    const w = await policzWStronie(strona, plik, false, true);
    assert.ok(w.pobrane.equals(zorvanCalcCsv(plik, ",", false).wyjscie));
    assert.match(await strona.karta.$eval("#plik_csv_stan", (s) => s.textContent), /^upuszczony\.csv: policzono wierszy: 2, z błędem: 1/);
    assert.deepEqual(strona.zdarzenia.bledy, []);
    await strona.karta.close();
});
