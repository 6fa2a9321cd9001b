// The tax rules on the page: "podatek" offers 2009's (chosen when the page opens) and 2026's.
// Under either, the page's texts equal zorvan-calc --podatek's for the same officers; choosing
// the other rules reruns the last press that showed results, with that press's inputs, and
// nothing else; "Jak to policzono?" names the rules of the press it explains.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { generujOficerow } from "./generator_oficerow.mjs";
import { OFICEROWIE_PODATKU, PRZEPISY_PODATKU } from "./oficerowie_podatku.mjs";
import { NAZWY_WEJSC, NAZWY_WYNIKOW, liczWywolaniaModulu, obliczNaStronie, otworzStrone, uruchomPrzegladarke } from "./przegladarka.mjs";
import { obliczWsadem } from "./zorvan_calc.mjs";
import { PRZECINEK_NBSP } from "./formaty_liczb.mjs";

const przegladarka = await uruchomPrzegladarke();
after(() => przegladarka.close());

const pelny = (pola) => Object.fromEntries(NAZWY_WEJSC.map((n) => [n, pola[n] ?? "0"]));

// What the page shows: the 47 texts, the choice, and the report's rules line once opened.
function pokazane(karta) {
    return karta.evaluate((wyniki) => {
        const rozwijany = document.getElementById("raport_rozwin");
        if (!document.getElementById("raport").hidden && !rozwijany.open)
            rozwijany.querySelector("summary").click();
        return {
            wyniki: wyniki.map((n) => document.getElementById(n).textContent),
            podatek: document.getElementById("podatek").value,
            przepisy: document.getElementById("raport_przepisy").textContent,
        };
    }, NAZWY_WYNIKOW);
}

test("the three officers: START under the default rules, then each other set chosen, then the default again", async () => {
    const karta = await otworzStrone(przegladarka, { przedZaladowaniem: (k) => liczWywolaniaModulu(k, ["_zorvan_start"]) });
    const domyslne = await karta.$eval("#podatek", (s) => s.value);
    assert.equal(domyslne, "2009");
    // The page offers every set the table has a column for, in its order.
    assert.deepEqual(await karta.$$eval("#podatek option", (o) => o.map((e) => e.value)), PRZEPISY_PODATKU);
    const oficerowie = OFICEROWIE_PODATKU.map((o) => pelny(o.pola));
    const calc = Object.fromEntries(PRZEPISY_PODATKU.map((rok) => [rok, obliczWsadem(oficerowie, PRZECINEK_NBSP, rok)]));
    // The report's words on the rules, the same for each set whatever the officer.
    const slowa = {};
    const sprawdz = (s, n, o, rok, opis) => {
        assert.deepEqual(s.wyniki, calc[rok][n].wyniki, `officer ${n}, ${opis}`);
        const { kasaChorych, podatek, netto } = o.przepisy[rok];
        assert.deepEqual(s.wyniki.slice(2, 6), [o.brutto, kasaChorych, podatek, netto], `officer ${n}, ${opis}`);
        // The pension's rules are 2009's under every set; the words name the set's own year.
        assert.match(s.przepisy, /2009/);
        assert.ok(s.przepisy.includes(rok), `officer ${n}, ${opis}: ${s.przepisy}`);
        slowa[rok] ??= s.przepisy;
        assert.equal(s.przepisy, slowa[rok], `officer ${n}, ${opis}`);
    };
    for (const [n, o] of OFICEROWIE_PODATKU.entries()) {
        await obliczNaStronie(karta, [oficerowie[n]]);
        sprawdz(await pokazane(karta), n, o, domyslne, domyslne);

        // The other rules: no press of START, the same inputs, the other figures and report.
        await karta.evaluate(() => (document.getElementById("dochod_brutto").value = "1"));
        for (const rok of PRZEPISY_PODATKU.filter((r) => r !== domyslne)) {
            await karta.select("#podatek", rok);
            sprawdz(await pokazane(karta), n, o, rok, rok);
        }

        await karta.select("#podatek", domyslne);
        sprawdz(await pokazane(karta), n, o, domyslne, `back to ${domyslne}`);
    }
    assert.equal(new Set(Object.values(slowa)).size, PRZEPISY_PODATKU.length, "each set's own words");
    assert.equal(
        await karta.evaluate(() => window.wywolaniaModulu._zorvan_start),
        (PRZEPISY_PODATKU.length + 1) * OFICEROWIE_PODATKU.length
    );
    await karta.close();
});

test("after a warning, or before any press, choosing the rules runs nothing", async () => {
    const karta = await otworzStrone(przegladarka, { przedZaladowaniem: (k) => liczWywolaniaModulu(k, ["_zorvan_start"]) });
    await karta.select("#podatek", "2026");
    assert.equal(await karta.evaluate(() => window.wywolaniaModulu._zorvan_start ?? 0), 0);
    const [ostrzezenie] = await obliczNaStronie(karta, [pelny({ dochod_brutto: "4000", miesiace_policja: "12", lata_wiek: "50" })]);
    await karta.select("#podatek", "2009");
    assert.deepEqual((await pokazane(karta)).wyniki, ostrzezenie.wyniki);
    assert.equal(await karta.evaluate(() => window.wywolaniaModulu._zorvan_start), 1);
    await karta.close();
});

// Generated officers under 2026's rules, in two languages: the page equals zorvan-calc
// --podatek=2026, and no tax it shows is negative or "-0,00".
for (const [i, { jezyk, dziesietny, tysiecy, oficerow }] of [
    { jezyk: "pl-PL", dziesietny: ",", tysiecy: "\u00a0", oficerow: 300 },
    { jezyk: "en-US", dziesietny: ".", tysiecy: ",", oficerow: 100 },
].entries()) {
    test(`${jezyk}: ${oficerow} officers under 2026's rules equal zorvan-calc --podatek=2026`, async () => {
        const sep = { dziesietny, tysiecy };
        const oficerowie = generujOficerow(2026 + i, oficerow, sep);
        const oczekiwane = obliczWsadem(oficerowie, sep, "2026");
        const karta = await otworzStrone(przegladarka, { jezyk });
        await karta.select("#podatek", "2026");
        const strona = await obliczNaStronie(karta, oficerowie);
        await karta.close();
        strona.forEach((s, n) => assert.deepEqual(s, oczekiwane[n], `officer ${n}`));
        const podatki = oczekiwane.filter((w) => w.blad === "" && /\d/.test(w.wyniki[4])).map((w) => w.wyniki[4]);
        assert.ok(podatki.length > oficerow / 4, `${podatki.length} taxes shown`);
        assert.deepEqual(podatki.filter((p) => p.startsWith("-")), []);
    });
}
