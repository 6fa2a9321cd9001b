// The page gives exactly zorvan-calc's texts: for generated officers (realistic, warnings,
// unreadable texts, extreme values), in browsers of several languages, every one of the 47
// result texts and the error box's text equal the batch calculator's with the same separators.
// In the engine ZORVAN_SILNIK names; Firefox and WebKit, slower to drive and started once for
// each language, check a smaller sample.
import assert from "node:assert/strict";
import { after } from "node:test";
import { generujOficerow } from "./generator_oficerow.mjs";
import { NAZWY_WEJSC, NAZWY_WYNIKOW, obliczNaStronie, otworzStrone, SILNIK, test, uruchomPrzegladarke } from "./przegladarka.mjs";
import { obliczWsadem } from "./zorvan_calc.mjs";

// The separators each language must give the page (Intl's decimal and group characters); a
// language tag that cannot be read gives "." and ",". `w` gives the officers in each engine.
// With `intl` Intl is made to write other parts ({decimal, group}: a text, or null for none),
// and the separators are what the calculation's one-character rule makes of them.
const JEZYKI = [
    { jezyk: "pl-PL", dziesietny: ",", tysiecy: "\u00a0", w: { chromium: 600, firefox: 300, webkit: 300 } },
    { jezyk: "en-US", dziesietny: ".", tysiecy: ",", w: { chromium: 200, firefox: 100, webkit: 100 } },
    { jezyk: "de-CH", dziesietny: ".", tysiecy: "'", w: { chromium: 200 } },
    { jezyk: "fr-FR", dziesietny: ",", tysiecy: "\u202f", w: { chromium: 200 } },
    {
        jezyk: "pl-PL", jezykSurowy: "pl_PL", dziesietny: ".", tysiecy: ",", w: { chromium: 100, firefox: 50 },
        webkit: "classic WebDriver cannot put a tag into navigator.languages before the page's script runs",
    },
    { jezyk: "pl-PL", intl: { decimal: ",,", group: "\u00a0\u00a0" }, dziesietny: ".", tysiecy: ",", w: { chromium: 300 } },
    { jezyk: "pl-PL", intl: { decimal: "", group: null }, dziesietny: ".", tysiecy: "", w: { chromium: 100 } },
];

// Before the page's script: Intl's number parts as `intl` says.
const zmienIntl = (intl) => (karta) =>
    karta.evaluateOnNewDocument((intl) => {
        const czesci = Intl.NumberFormat.prototype.formatToParts;
        Intl.NumberFormat.prototype.formatToParts = function (liczba) {
            return czesci
                .call(this, liczba)
                .filter((c) => intl[c.type] !== null)
                .map((c) => (c.type in intl ? { ...c, value: intl[c.type] } : c));
        };
    }, intl);

// Chromium opens each tab in its language; Firefox and WebKit need a browser for each.
const przegladarki = new Map();
function przegladarkaDla(jezyk) {
    const klucz = SILNIK === "chromium" ? "" : jezyk;
    if (!przegladarki.has(klucz))
        przegladarki.set(klucz, uruchomPrzegladarke({ jezyk }));
    return przegladarki.get(klucz);
}
after(async () => {
    for (const przegladarka of przegladarki.values())
        await (await przegladarka).close();
});

for (const [i, { jezyk, jezykSurowy, intl, dziesietny, tysiecy, w, webkit }] of JEZYKI.entries()) {
    const oficerow = w[SILNIK];
    const gdzie = intl === undefined ? jezykSurowy ?? jezyk : `${jezyk} with Intl writing ${JSON.stringify(intl)}`;
    const nazwa = `${SILNIK}, ${gdzie}: ${oficerow ?? "no"} officers, the page equals zorvan-calc`;
    const pominiete =
        oficerow === undefined &&
        `not run in ${SILNIK}: ${
            (intl !== undefined && "the rule over Intl's other parts is Chromium's to check") ||
            (SILNIK === "webkit" && webkit) ||
            "the smaller sample's languages are Polish and US English"
        }`;
    test(nazwa, { skip: pominiete }, async () => {
        const sep = { dziesietny, tysiecy };
        const oficerowie = generujOficerow(1000 + i, oficerow, sep);
        const oczekiwane = obliczWsadem(oficerowie, sep);
        const karta = await otworzStrone(await przegladarkaDla(jezyk), {
            jezyk,
            jezykSurowy,
            przedZaladowaniem: intl === undefined ? undefined : zmienIntl(intl),
        });
        const pokazane = await obliczNaStronie(karta, oficerowie);
        await karta.close();

        const rozne = [];
        oficerowie.forEach((oficer, n) => {
            const a = pokazane[n];
            const b = oczekiwane[n];
            NAZWY_WYNIKOW.forEach((pole, k) => {
                if (a.wyniki[k] !== b.wyniki[k])
                    rozne.push({ n, pole, strona: a.wyniki[k], calc: b.wyniki[k] });
            });
            if (a.blad !== b.blad)
                rozne.push({ n, pole: "blad", strona: a.blad, calc: b.blad });
        });
        for (const r of rozne.slice(0, 10)) {
            const wejscia = NAZWY_WEJSC.map((p) => `${p}=${JSON.stringify(oficerowie[r.n][p])}`).join(" ");
            console.log(`officer ${r.n} (${wejscia}): ${r.pole} page ${JSON.stringify(r.strona)}, zorvan-calc ${JSON.stringify(r.calc)}`);
        }
        assert.equal(rozne.length, 0, `${rozne.length} texts differ`);

        // The officers reach every kind of outcome, so equal texts mean something.
        const ile = (warunek) => oczekiwane.filter(warunek).length;
        const pokrycie = {
            amounts: ile((w) => w.blad === "" && /\d/.test(w.wyniki[5])),
            warnings: ile((w) => w.wyniki[0] === "U W A G A   ! ! !"),
            withheld: ile((w) => w.wyniki.includes("BRAK")),
            unreadable: ile((w) => w.blad.endsWith("is not a valid floating point value.")),
            overflow: ile((w) => w.blad === "Floating point overflow."),
            invalid: ile((w) => w.blad === "Invalid floating point operation."),
        };
        console.log(`${jezyk}: ${JSON.stringify(pokrycie)}`);
        for (const [rodzaj, liczba] of Object.entries(pokrycie))
            assert.ok(liczba >= (rodzaj === "amounts" ? oficerow / 4 : 1), `too few officers with ${rodzaj}: ${liczba}`);
    });
}
