// Draws the README's pictures of the page: docs/screenshot-web.png at 1280 × 800 and
// docs/screenshot-web-phone.png at 390 × 844, a phone's screen, which after START shows today's
// results; both for the same officer as the window's picture, in a Polish browser; and
// docs/screenshot-web-2026.png, the same officer with the tax rules of 2026 chosen.
//
//   node tests/web/zrzuty_ekranu.mjs build-web/zorvan.html docs
import { resolve } from "node:path";
import { otworzStrone, uruchomPrzegladarke } from "./przegladarka.mjs";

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
} finally {
    await przegladarka.close();
}
