// Accessibility: axe-core finds no violations at a desktop's and a phone's width, with results
// ("Jak to policzono?" closed and opened, "Odejść czy zostać?" opened, "Według ustawy" for a date
// and for a text that is not one), warnings and the error
// box open, and with the tools under the results in use (the link shown to copy, a CSV file held
// part-way with its progress bar, a CSV file computed and offered for download); every input and
// result box has its own name built from its captions, as the window's boxes do; the error box
// is an alert dialog named "Zorvan"; "Jak to policzono?" is a level-2 heading in a disclosure
// that says whether it is open, and so is "Odejść czy zostać?", whose charts are images named by
// their system and legend and whose tables scroll in regions named by their captions.
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, test } from "node:test";
import { plikJednostki } from "./plik_jednostki.mjs";
import { NAZWY_WEJSC, NAZWY_WYNIKOW, otworzStrone, uruchomPrzegladarke } from "./przegladarka.mjs";
import { czekajNaWstrzymanie, wstrzymajWsadPoUlamku } from "./wsad_wstrzymany.mjs";

const axe = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

const przegladarka = await uruchomPrzegladarke();
const katalog = mkdtempSync(join(tmpdir(), "zorvan-dostepnosc-"));
after(async () => {
    await przegladarka.close();
    rmSync(katalog, { recursive: true, force: true });
});
const MALY_PLIK = join(katalog, "maly.csv");
writeFileSync(MALY_PLIK, plikJednostki(250, ",", ";"));
const DUZY_PLIK = join(katalog, "duzy.csv");
writeFileSync(DUZY_PLIK, plikJednostki(20000, ",", ";"));
const wybierzPlik = async (karta, plik) => (await karta.$("#plik_csv_wybor")).uploadFile(plik);

async function naruszenia(karta) {
    await karta.evaluate(axe);
    const wynik = await karta.evaluate(() => axe.run(document, { resultTypes: ["violations"] }));
    return wynik.violations.map((n) => `${n.id}: ${n.help} (${n.nodes.map((w) => w.target.join(" ")).join(", ")})`);
}

// Officers that fill the boxes with amounts, with a warning, and with an unreadable text.
const STANY = [
    { opis: "fresh", pola: {} },
    { opis: "results", pola: { dochod_brutto: "6200", lata_policja: "22", lata_wiek: "47" } },
    { opis: "results, the report opened", pola: { dochod_brutto: "6200", lata_policja: "22", lata_wiek: "47" }, otworz: "#raport summary" },
    {
        opis: "results, Odejść czy zostać? opened",
        pola: { dochod_brutto: "6200", podwyzka_brutto: "300", lata_policja: "22", miesiace_policja: "4", lata_at: "3", lata_szkola: "5", lata_wiek: "47" },
        otworz: "#decyzja summary",
    },
    {
        opis: "results, Według ustawy for a date of joining",
        pola: { dochod_brutto: "6200", podwyzka_brutto: "300", lata_policja: "22", miesiace_policja: "4", lata_at: "3", lata_szkola: "5", lata_wiek: "47", data_przyjecia: "01.09.2005" },
    },
    { opis: "results, Według ustawy for a date that is not one", pola: { dochod_brutto: "6200", lata_policja: "22", lata_wiek: "47", data_przyjecia: "1.9.2005" } },
    { opis: "warning", pola: { dochod_brutto: "4000", miesiace_policja: "12" } },
    { opis: "error box", pola: { dochod_brutto: "abc" } },
    {
        opis: "the link shown to copy, without the clipboard",
        pola: { dochod_brutto: "6200", lata_policja: "22", lata_wiek: "47" },
        przygotuj: async (karta) => {
            await karta.evaluate(() => (navigator.clipboard.writeText = () => Promise.reject(new DOMException("denied", "NotAllowedError"))));
            await karta.click("#kopiuj_link");
            await karta.waitForFunction(() => !document.getElementById("link_do_skopiowania").hidden);
        },
    },
    {
        opis: "a CSV file part-way, its progress bar",
        pola: {},
        przygotuj: async (karta) => {
            await wstrzymajWsadPoUlamku(karta, 0.4);
            await wybierzPlik(karta, DUZY_PLIK);
            await czekajNaWstrzymanie(karta);
        },
    },
    {
        opis: "a CSV file computed, offered for download",
        pola: {},
        przygotuj: async (karta) => {
            await wybierzPlik(karta, MALY_PLIK);
            await karta.waitForFunction(() => !document.getElementById("plik_csv_pobierz").hidden);
        },
    },
];

for (const szerokosc of [1280, 390]) {
    for (const { opis, pola, otworz, przygotuj } of STANY) {
        test(`axe finds no violations at ${szerokosc} px: ${opis}`, async () => {
            const karta = await otworzStrone(przegladarka, { szerokosc, wysokosc: 800, telefon: szerokosc < 960 });
            if (Object.keys(pola).length > 0) {
                await karta.evaluate(
                    (pola, otworz) => {
                        for (const [id, tekst] of Object.entries(pola))
                            document.getElementById(id).value = tekst;
                        document.getElementById("start").click();
                        if (otworz !== null)
                            document.querySelector(otworz).click();
                    },
                    pola,
                    otworz ?? null
                );
            }
            await przygotuj?.(karta);
            assert.deepEqual(await naruszenia(karta), []);
            await karta.close();
        });
    }
}

test("every input and result box has a name of its own, built from its captions", async () => {
    const karta = await otworzStrone(przegladarka);
    const nazwy = {};
    for (const id of [...NAZWY_WEJSC, ...NAZWY_WYNIKOW]) {
        const wezel = await karta.accessibility.snapshot({ root: await karta.$(`#${id}`), interestingOnly: false });
        nazwy[id] = wezel?.name ?? "";
    }
    const bezNazwy = Object.keys(nazwy).filter((id) => nazwy[id].trim() === "");
    assert.deepEqual(bezNazwy, []);
    const powtorzone = Object.keys(nazwy).filter((id, i, ids) => ids.findIndex((j) => nazwy[j] === nazwy[id]) !== i);
    assert.deepEqual(powtorzone, []);
    // A pair of boxes is told apart by its unit, a projection box by its system and its row.
    for (const [id, nazwa] of [
        ["lata_policja", "OGÓŁEM W SŁUŻBIE, lat"],
        ["miesiace_at", "w tym służba jako nurek lub AT, miesięcy"],
        ["emerytura_netto_nowa", "EMERYTURA NA RĘKĘ, NOWY SYSTEM"],
        ["stary1", "STARY SYSTEM, 1 rok"],
        ["nowy20", "NOWY SYSTEM, 20 lat"],
    ])
        assert.equal(nazwy[id], nazwa, id);
    await karta.close();
});

test("the error box is announced as an alert dialog named Zorvan, with the error as its text", async () => {
    const karta = await otworzStrone(przegladarka);
    await karta.evaluate(() => {
        document.getElementById("dochod_brutto").value = "";
        document.getElementById("start").click();
    });
    const okno = await karta.accessibility.snapshot({ root: await karta.$("#okno_bledu"), interestingOnly: false });
    assert.equal(okno.role, "alertdialog");
    assert.equal(okno.name, "Zorvan");
    assert.equal(okno.description, "'' is not a valid floating point value.");
    assert.equal(okno.modal, true);
    await karta.close();
});

test("Jak to policzono? is a level-2 heading in a disclosure that says whether it is open", async () => {
    const karta = await otworzStrone(przegladarka);
    await karta.evaluate(() => {
        document.getElementById("dochod_brutto").value = "6200";
        document.getElementById("lata_policja").value = "22";
        document.getElementById("lata_wiek").value = "47";
        document.getElementById("start").click();
    });
    const summary = await karta.$("#raport summary");
    for (const otwarty of [false, true]) {
        const wezel = await karta.accessibility.snapshot({ root: summary, interestingOnly: false });
        const naglowek = (function znajdz(w) {
            return w.role === "heading" ? w : (w.children ?? []).map(znajdz).find((n) => n !== undefined);
        })(wezel);
        assert.deepEqual(
            { nazwa: wezel.name, rozwiniety: wezel.expanded ?? false, naglowek: naglowek && { nazwa: naglowek.name, poziom: naglowek.level } },
            { nazwa: "Jak to policzono?", rozwiniety: otwarty, naglowek: { nazwa: "Jak to policzono?", poziom: 2 } },
            otwarty ? "opened" : "closed"
        );
        await summary.click();
    }
    const sekcja = await karta.accessibility.snapshot({ root: await karta.$("#raport"), interestingOnly: false });
    assert.deepEqual({ rola: sekcja.role, nazwa: sekcja.name }, { rola: "region", nazwa: "Jak to policzono?" });
    await karta.close();
});

test("Odejść czy zostać? is a level-2 heading in a disclosure; each system's chart an image named by its system and its legend, its table a region named by its caption", async () => {
    const karta = await otworzStrone(przegladarka);
    await karta.evaluate(() => {
        for (const [id, tekst] of Object.entries({ dochod_brutto: "6200", podwyzka_brutto: "300", lata_policja: "22", miesiace_policja: "4", lata_at: "3", lata_szkola: "5", lata_wiek: "47" }))
            document.getElementById(id).value = tekst;
        document.getElementById("start").click();
        document.querySelector("#decyzja summary").click();
    });
    const wezel = async (selektor) => karta.accessibility.snapshot({ root: await karta.$(selektor), interestingOnly: false });
    const sekcja = await wezel("#decyzja");
    assert.deepEqual({ rola: sekcja.role, nazwa: sekcja.name }, { rola: "region", nazwa: "Odejść czy zostać?" });
    const naglowek = await wezel("#decyzja_naglowek");
    assert.deepEqual({ rola: naglowek.role, poziom: naglowek.level }, { rola: "heading", poziom: 2 });
    const systemy = await karta.$$eval(".decyzja_system", (bloki) =>
        bloki.map((b) => ({ tytul: b.querySelector("h3").textContent, legenda: b.querySelector("figcaption").textContent }))
    );
    assert.equal(systemy.length, 2);
    for (const [n, { tytul, legenda }] of systemy.entries()) {
        const wykres = await wezel(`.decyzja_system:nth-child(${n + 1}) .decyzja_wykres > svg`);
        const zwykly = (t) => t.replace(/\s+/gu, " ").trim();
        assert.equal(wykres.role, "image", tytul);
        assert.equal(zwykly(wykres.name), zwykly(`${tytul} ${legenda}`), tytul);
        const tabela = await wezel(`.decyzja_system:nth-child(${n + 1}) .decyzja_przewijana`);
        assert.deepEqual({ rola: tabela.role, nazwa: tabela.name }, { rola: "region", nazwa: `${tytul} Odejście po kolejnych latach służby` }, tytul);
    }
    await karta.close();
});
