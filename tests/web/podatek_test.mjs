// The tax rules on the page: "podatek" offers 2009's (chosen when the page opens) and 2026's.
// Under either, the page's texts equal zorvan-calc --podatek's for the same officers; choosing
// the other rules reruns the last press that showed results, with that press's inputs, and
// nothing else; "Jak to policzono?" names the rules of the press it explains.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { generujOficerow } from "./generator_oficerow.mjs";
import { OFICEROWIE_PODATKU } from "./oficerowie_podatku.mjs";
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

test("the three officers: START under 2009's rules, then 2026's chosen, then 2009's again", async () => {
    const karta = await otworzStrone(przegladarka, { przedZaladowaniem: (k) => liczWywolaniaModulu(k, ["_zorvan_start"]) });
    assert.equal(await karta.$eval("#podatek", (s) => s.value), "2009");
    const oficerowie = OFICEROWIE_PODATKU.map((o) => pelny(o.pola));
    const calc2009 = obliczWsadem(oficerowie, PRZECINEK_NBSP, "2009");
    const calc2026 = obliczWsadem(oficerowie, PRZECINEK_NBSP, "2026");
    for (const [n, o] of OFICEROWIE_PODATKU.entries()) {
        await obliczNaStronie(karta, [oficerowie[n]]);
        let s = await pokazane(karta);
        assert.deepEqual(s.wyniki, calc2009[n].wyniki, `officer ${n}, 2009`);
        assert.deepEqual([s.wyniki[2], s.wyniki[3]], [o.brutto, o.kasaChorych]);
        assert.deepEqual([s.wyniki[4], s.wyniki[5]], o.r2009);
        assert.match(s.przepisy, /przepisy i stawki z 13 lutego 2009/);

        // The other rules: no press of START, the same inputs, the other figures and report.
        await karta.evaluate(() => (document.getElementById("dochod_brutto").value = "1"));
        await karta.select("#podatek", "2026");
        s = await pokazane(karta);
        assert.deepEqual(s.wyniki, calc2026[n].wyniki, `officer ${n}, 2026`);
        assert.deepEqual([s.wyniki[4], s.wyniki[5]], o.r2026);
        assert.match(s.przepisy, /2009/);
        assert.match(s.przepisy, /2026/);

        await karta.select("#podatek", "2009");
        s = await pokazane(karta);
        assert.deepEqual(s.wyniki, calc2009[n].wyniki, `officer ${n}, back to 2009`);
    }
    assert.equal(await karta.evaluate(() => window.wywolaniaModulu._zorvan_start), 3 * OFICEROWIE_PODATKU.length);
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
