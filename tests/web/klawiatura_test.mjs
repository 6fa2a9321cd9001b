// The page by keyboard alone: the first input takes the focus with its "0" selected; Tab visits
// the inputs in the window's order and then START; Enter in an input runs START, as in a web
// form, and so do Enter and Space on the button; the error box takes the focus and gives it back
// to the control that had it; after results, Tab goes on to "Jak to policzono?", which Enter and
// Space open with the press's report and close. In the engine ZORVAN_SILNIK names.
import assert from "node:assert/strict";
import { after } from "node:test";
import { NAZWY_WEJSC, NAZWY_WYNIKOW, otworzStrone, SILNIK, test, uruchomPrzegladarke } from "./przegladarka.mjs";
import { obliczWsadem } from "./zorvan_calc.mjs";
import { PRZECINEK_NBSP } from "./formaty_liczb.mjs";

const przegladarka = await uruchomPrzegladarke();
after(() => przegladarka.close());
let karta;
// Each test in a fresh tab, opened as the test starts (again when it runs again in a new browser).
function testNaStronie(nazwa, ...reszta) {
    const funkcja = reszta.pop();
    test(nazwa, ...reszta, async () => {
        await karta?.close();
        karta = await otworzStrone(przegladarka);
        await funkcja();
    });
}

// The space bar by its character: puppeteer knows the name "Space" only over Chromium's protocol.
const nacisnij = (klawisz) => karta.keyboard.press(klawisz === "Space" ? " " : klawisz);
const aktywny = () => karta.evaluate(() => document.activeElement?.id ?? "");
const wyniki = () => karta.evaluate((n) => n.map((id) => document.getElementById(id).textContent), NAZWY_WYNIKOW);
const oknoBledu = () =>
    karta.evaluate(() => {
        const okno = document.getElementById("okno_bledu");
        return { otwarte: okno.open, tekst: document.getElementById("okno_bledu_tekst").textContent };
    });

// Focuses a box by Tab from the first one and types `tekst` over its selected content.
async function wpisz(pole, tekst) {
    await karta.focus(`#${pole}`);
    await karta.evaluate((id) => document.getElementById(id).select(), pole);
    await karta.keyboard.type(tekst);
}

testNaStronie("the first input has the focus and typing replaces its 0", async () => {
    assert.equal(await aktywny(), "dochod_brutto");
    await karta.keyboard.type("4000");
    assert.equal(await karta.$eval("#dochod_brutto", (p) => p.value), "4000");
});

testNaStronie("Tab visits the 16 inputs in the window's order, then START; Shift+Tab goes back", async () => {
    const odwiedzone = [await aktywny()];
    for (let i = 0; i < 16; ++i) {
        await nacisnij("Tab");
        odwiedzone.push(await aktywny());
    }
    assert.deepEqual(odwiedzone, [...NAZWY_WEJSC, "start"]);
    await karta.keyboard.down("Shift");
    await nacisnij("Tab");
    await karta.keyboard.up("Shift");
    assert.equal(await aktywny(), "lata_wiek");
});

testNaStronie("Enter in an input, Enter on START and Space on START each run the calculation", async () => {
    const oficer = Object.fromEntries(NAZWY_WEJSC.map((n) => [n, "0"]));
    Object.assign(oficer, { dochod_brutto: "4000", lata_policja: "15", lata_wiek: "40" });
    const [oczekiwane] = obliczWsadem([oficer], PRZECINEK_NBSP);
    await karta.evaluate(() => (window.zanimNacisnieto = true));

    await wpisz("dochod_brutto", "4000");
    await wpisz("lata_policja", "15");
    await wpisz("lata_wiek", "40");
    await nacisnij("Enter");
    assert.deepEqual(await wyniki(), oczekiwane.wyniki);
    // The form is not sent anywhere: the same document is still there.
    assert.equal(await karta.evaluate(() => window.zanimNacisnieto), true);

    for (const klawisz of ["Enter", "Space"]) {
        await karta.$eval("#podstawa", (o) => (o.textContent = "stale"));
        await karta.focus("#start");
        await nacisnij(klawisz);
        assert.deepEqual(await wyniki(), oczekiwane.wyniki, klawisz);
    }
});

const bezWczesnegoSkryptu = SILNIK === "webkit" && "not run in webkit: classic WebDriver cannot run a script before the page's own";
testNaStronie("Enter pressed while the module is still loading is answered once it is ready", { skip: bezWczesnegoSkryptu }, async () => {
    // The page makes its module when the browser is idle; without idle time only a press makes it.
    await karta.close();
    karta = await otworzStrone(przegladarka, {
        czekaj: false,
        przedZaladowaniem: (k) => k.evaluateOnNewDocument(() => (window.requestIdleCallback = () => 0)),
    });
    const oficer = Object.fromEntries(NAZWY_WEJSC.map((n) => [n, "0"]));
    Object.assign(oficer, { dochod_brutto: "5000", lata_policja: "20", lata_wiek: "45" });
    const [oczekiwane] = obliczWsadem([oficer], PRZECINEK_NBSP);
    assert.equal(await karta.$("#formularz[data-gotowy]"), null, "the module was made without a press");
    await wpisz("dochod_brutto", "5000");
    await wpisz("lata_policja", "20");
    await wpisz("lata_wiek", "45");
    await nacisnij("Enter");
    await karta.waitForFunction(() => document.getElementById("podstawa").textContent !== "");
    assert.deepEqual(await wyniki(), oczekiwane.wyniki);
});

for (const { jak, skad } of [
    { jak: "Enter in the input", skad: "dochod_brutto" },
    { jak: "Space on START", skad: "start" },
]) {
    testNaStronie(`the error box takes the focus and returns it (${jak}; closed by OK and by Escape)`, async () => {
        await wpisz("dochod_brutto", "abc");
        for (const zamknij of ["Enter", "Escape"]) {
            await karta.focus(`#${skad}`);
            await nacisnij(skad === "start" ? "Space" : "Enter");
            assert.deepEqual(await oknoBledu(), {
                otwarte: true,
                tekst: "'abc' is not a valid floating point value.",
            });
            assert.equal(await aktywny(), "okno_bledu_ok");
            await nacisnij(zamknij);
            assert.equal((await oknoBledu()).otwarte, false, zamknij);
            assert.equal(await aktywny(), skad, zamknij);
        }
        // The page stays usable: a corrected input computes.
        const oficer = Object.fromEntries(NAZWY_WEJSC.map((n) => [n, "0"]));
        Object.assign(oficer, { dochod_brutto: "4000", lata_wiek: "40" });
        const [oczekiwane] = obliczWsadem([oficer], PRZECINEK_NBSP);
        await wpisz("lata_wiek", "40");
        await wpisz("dochod_brutto", "4000");
        await nacisnij("Enter");
        assert.equal((await oknoBledu()).otwarte, false);
        assert.deepEqual(await wyniki(), oczekiwane.wyniki);
    });
}

// Tab from the box's one button goes past the page, as a modal box allows: Chromium leaves the
// focus on the document's body, Firefox takes it out of the document (document.hasFocus() is
// false after it) and, headless, keys do not bring it back. So this is the last step of its test.
testNaStronie("the page behind the error box takes no focus by Tab", async () => {
    await wpisz("dochod_brutto", "abc");
    await nacisnij("Enter");
    assert.equal(await aktywny(), "okno_bledu_ok");
    await nacisnij("Tab");
    assert.equal((await oknoBledu()).otwarte, true);
    assert.ok(
        await karta.evaluate(() => !document.querySelector("main").contains(document.activeElement)),
        "Tab left the error box"
    );
});

testNaStronie("after results Tab reaches Jak to policzono?, Enter and Space open it with the report and close it", async () => {
    await wpisz("dochod_brutto", "4000");
    await wpisz("lata_policja", "15");
    await wpisz("lata_wiek", "40");
    await nacisnij("Enter");
    await karta.focus("#start");
    await nacisnij("Tab");
    const naglowek = () =>
        karta.evaluate(() => ({
            fokus: document.activeElement.tagName === "SUMMARY" && document.activeElement.textContent,
            otwarty: document.getElementById("raport_rozwin").open,
            // The report's today under the old system, which the box shows.
            raport: document.querySelector("#raport_prognoza tbody td")?.textContent ?? "",
        }));
    assert.deepEqual(await naglowek(), { fokus: "Jak to policzono?", otwarty: false, raport: "" });
    const netto = await karta.$eval("#emerytura_netto", (o) => o.textContent);
    for (const [klawisz, otwarty] of [["Enter", true], ["Enter", false], ["Space", true], ["Space", false]]) {
        await nacisnij(klawisz);
        assert.deepEqual(await naglowek(), { fokus: "Jak to policzono?", otwarty, raport: netto }, `${klawisz}, ${otwarty ? "opened" : "closed"}`);
    }
});
