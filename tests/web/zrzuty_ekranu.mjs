// Draws the README's pictures of the page: docs/screenshot-web.png at 1280 × 800 and
// docs/screenshot-web-phone.png at 390 × 844, a phone's screen, which after START shows today's
// results; both for the same officer as the window's picture, in a Polish browser; and
// docs/screenshot-web-2026.png, the same officer with the tax rules of 2026 chosen; and the
// "Oblicz plik CSV" control at 1280 pixels: docs/screenshot-web-csv.png once a generated unit
// is computed and offered for download, docs/screenshot-web-csv-postep.png part-way through a
// larger one, held there (wsad_wstrzymany.mjs); "Odejść czy zostać?" opened for that officer
// under 2026's tax rules, the section alone: docs/screenshot-web-decyzja.png at 1280 pixels and
// docs/screenshot-web-decyzja-phone.png at 390; "Według ustawy" for that officer joined in 2005:
// docs/screenshot-web-ustawa.png and docs/screenshot-web-ustawa-phone.png.
//
//   node tests/web/zrzuty_ekranu.mjs build-web/zorvan.html docs
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { plikJednostki } from "./plik_jednostki.mjs";
import { otworzStrone, uruchomPrzegladarke } from "./przegladarka.mjs";
import { czekajNaWstrzymanie, wstrzymajWsadPoUlamku } from "./wsad_wstrzymany.mjs";

const [strona, katalog] = process.argv.slice(2);
if (katalog === undefined) {
    console.error("usage: node zrzuty_ekranu.mjs ZORVAN_HTML KATALOG");
    process.exit(2);
}
process.env.ZORVAN_STRONA = resolve(strona);

// An officer with 22 years and 4 months of service, 3 of them as a diver, 5 years at school.
const OFICER = {
    dochod_brutto: "6200",
    podwyzka_brutto: "300",
    lata_policja: "22",
    miesiace_policja: "4",
    lata_at: "3",
    lata_szkola: "5",
    lata_wiek: "47",
};

const ZRZUTY = [
    { plik: "screenshot-web.png", szerokosc: 1280, wysokosc: 800 },
    { plik: "screenshot-web-phone.png", szerokosc: 390, wysokosc: 844, telefon: true },
    { plik: "screenshot-web-2026.png", szerokosc: 1280, wysokosc: 800, podatek: "2026" },
];

const przegladarka = await uruchomPrzegladarke();
try {
    for (const { plik, szerokosc, wysokosc, telefon, podatek = "2009" } of ZRZUTY) {
        const karta = await otworzStrone(przegladarka, { szerokosc, wysokosc, telefon });
        await karta.evaluate(
            (oficer, podatek) => {
                document.getElementById("podatek").value = podatek;
                for (const [pole, tekst] of Object.entries(oficer))
                    document.getElementById(pole).value = tekst;
                document.getElementById("start").click();
                document.activeElement.blur();
            },
            OFICER,
            podatek
        );
        // A phone's scroll bar shows for a moment after the results are scrolled into view.
        if (telefon)
            await new Promise((r) => setTimeout(r, 2000));
        const sciezka = resolve(katalog, plik);
        await karta.screenshot({ path: sciezka });
        const szerokoscStrony = await karta.evaluate(() => document.documentElement.scrollWidth);
        console.log(`${sciezka}: ${szerokosc} × ${wysokosc}, page ${szerokoscStrony} px wide`);
        await karta.close();
    }

    // "Odejść czy zostać?" opened for the same officer under 2026's tax rules, and "Według
    // ustawy" for that officer joined on 1 September 2005 (art. 15a), each section alone, at a
    // desktop's and at a phone's width.
    const ZRZUTY_SEKCJI = [
        { plik: "screenshot-web-decyzja.png", sekcja: "decyzja", szerokosc: 1280, wysokosc: 800 },
        { plik: "screenshot-web-decyzja-phone.png", sekcja: "decyzja", szerokosc: 390, wysokosc: 844, telefon: true },
        { plik: "screenshot-web-ustawa.png", sekcja: "ustawa", szerokosc: 1280, wysokosc: 800, data: "01.09.2005" },
        { plik: "screenshot-web-ustawa-phone.png", sekcja: "ustawa", szerokosc: 390, wysokosc: 844, telefon: true, data: "01.09.2005" },
    ];
    for (const { plik, sekcja, szerokosc, wysokosc, telefon, data = "" } of ZRZUTY_SEKCJI) {
        const karta = await otworzStrone(przegladarka, { szerokosc, wysokosc, telefon });
        await karta.evaluate(
            (oficer, sekcja, data) => {
                document.getElementById("podatek").value = "2026";
                for (const [pole, tekst] of Object.entries(oficer))
                    document.getElementById(pole).value = tekst;
                document.getElementById("data_przyjecia").value = data;
                document.getElementById("start").click();
                document.querySelector(`#${sekcja} summary`)?.click();
                document.activeElement.blur();
            },
            OFICER,
            sekcja,
            data
        );
        const sciezka = resolve(katalog, plik);
        await (await karta.$(`#${sekcja}`)).screenshot({ path: sciezka });
        const szerokoscStrony = await karta.evaluate(() => document.documentElement.scrollWidth);
        console.log(`${sciezka}: the section at ${szerokosc} px, page ${szerokoscStrony} px wide`);
        await karta.close();
    }

    const pliki = mkdtempSync(join(tmpdir(), "zorvan-zrzuty-"));
    try {
        // Computed and offered for download; held part-way through a larger file.
        const ZRZUTY_CSV = [
            { plik: "screenshot-web-csv.png", wiersze: 250, ulamek: null },
            { plik: "screenshot-web-csv-postep.png", wiersze: 20000, ulamek: 0.4 },
        ];
        for (const { plik, wiersze, ulamek } of ZRZUTY_CSV) {
            const karta = await otworzStrone(przegladarka, { szerokosc: 1280, wysokosc: 800 });
            const jednostka = join(pliki, "jednostka-policji.csv");
            writeFileSync(jednostka, plikJednostki(wiersze, ",", ";"));
            if (ulamek !== null)
                await wstrzymajWsadPoUlamku(karta, ulamek);
            await (await karta.$("#plik_csv_wybor")).uploadFile(jednostka);
            if (ulamek !== null)
                await czekajNaWstrzymanie(karta);
            else
                await karta.waitForFunction(() => !document.getElementById("plik_csv_pobierz").hidden, { timeout: 60000 });
            const sciezka = resolve(katalog, plik);
            await (await karta.$("#plik_csv")).screenshot({ path: sciezka });
            console.log(`${sciezka}: ${await karta.$eval("#plik_csv_postep_tekst", (t) => t.textContent)}; ${await karta.$eval("#plik_csv_stan", (t) => t.textContent)}`);
            await karta.close();
        }
    } finally {
        rmSync(pliki, { recursive: true, force: true });
    }
} finally {
    await przegladarka.close();
}
