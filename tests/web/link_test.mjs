// "Kopiuj link" and the inputs in the address: a link copied from a filled page opens, in a
// fresh tab, the same sixteen inputs, tax rules and 47 texts; each press puts the inputs into the
// address without a new history entry; a link opened into the open page sets what it does not
// name back to its start; a malformed fragment fills nothing and says why under START; an
// unknown name is ignored; nothing from a link becomes markup; without the clipboard
// the link is shown to copy; no request, no error. In the engine ZORVAN_SILNIK names.
import assert from "node:assert/strict";
import { after } from "node:test";
import { generujOficerow } from "./generator_oficerow.mjs";
import { adresStrony, NAZWY_WEJSC, NAZWY_WYNIKOW, obliczNaStronie, otworzStrone, SILNIK, test, uruchomPrzegladarke } from "./przegladarka.mjs";
import { sluchajKarty, sluchajWStronie } from "./zdarzenia_strony.mjs";
import { obliczWsadem } from "./zorvan_calc.mjs";
import { PRZECINEK_NBSP as PL } from "./formaty_liczb.mjs";

const przegladarka = await uruchomPrzegladarke();
after(() => przegladarka.close());
const ADRES = adresStrony();

// No engine's headless browser has a clipboard to read back: in each the page's
// navigator.clipboard.writeText is replaced by one that keeps what the page writes, in
// window.schowek. That the page hands the link to the clipboard is checked; that the system's
// clipboard then holds it is not.
function zapisujSchowek() {
    window.schowek = [];
    if (navigator.clipboard !== undefined) // not on about:blank
        navigator.clipboard.writeText = async (tekst) => void window.schowek.push(tekst);
}
console.log(`${SILNIK}: the clipboard is the page's navigator.clipboard.writeText recorded, not the system's clipboard read back`);

// The requests a tab made for the page, as its engine reports them: Chromium the page's file,
// Firefox no request for a file: address. WebKit's driver shows none (null): there the page's own
// Resource Timing stands in (the privacy test reads it the same way).
const ZADANIA_STRONY = { chromium: [ADRES], firefox: [], webkit: null }[SILNIK];
if (SILNIK === "webkit")
    console.log("webkit: the browser's request log and the console of the loading itself are not checked (classic WebDriver shows neither): the page's console and errors from its load event on, and its Resource Timing");

// A tab, from a link when `fragment` (without "#") is given: a fresh document, as a link opens
// one (from the page itself it would only change the fragment of the open document). The tab is
// watched for requests and errors: `zdarzenia()` gives { zadania, bledy } so far.
async function otworz(fragment = "") {
    let zdarzenia = { zadania: [], bledy: [] };
    const opcje =
        SILNIK === "webkit"
            ? {
                  poZaladowaniu: async (k) => {
                      await sluchajWStronie(k);
                      await k.evaluate(zapisujSchowek);
                  },
              }
            : {
                  przedZaladowaniem: async (k) => {
                      zdarzenia = sluchajKarty(k);
                      await k.evaluateOnNewDocument(zapisujSchowek);
                  },
              };
    const karta = await otworzStrone(przegladarka, { ...opcje, fragment });
    if (fragment !== "")
        await czekajNaFragment(karta, 1, "the link the page was opened with");
    // A data: address (the page's icon, which Firefox lists as a request and a resource) is bytes
    // of the page itself, not a connection.
    const zSieci = (adres) => !adres.startsWith("data:");
    const wStronie = async () => ({
        zadania: ZADANIA_STRONY === null ? null : zdarzenia.zadania.filter(zSieci).map((z) => z.split("#")[0]),
        zasoby: (await karta.evaluate(() => performance.getEntriesByType("resource").map((z) => z.name))).filter(zSieci),
        bledy: SILNIK === "webkit" ? await karta.evaluate(() => window.bledyStrony) : zdarzenia.bledy,
    });
    return { karta, zdarzenia: wStronie };
}

// Waits until the page has acted on its `n`-th fragment since it was loaded, whatever the fragment
// held: filled in and pressed, refused with a note, or left alone as an anchor (the page counts
// them on its form, in data-fragmenty). Fails saying so after 10 s.
async function czekajNaFragment(karta, n, opis) {
    const koniec = Date.now() + 10000;
    for (;;) {
        const stan = await karta.evaluate(() => document.getElementById("formularz").dataset.fragmenty ?? "0");
        if (stan === String(n))
            return;
        if (Date.now() > koniec)
            assert.fail(`${opis}: waited 10 s for the page to act on its fragment number ${n}; it had acted on ${stan}`);
        await new Promise((r) => setTimeout(r, 10));
    }
}

// What a tab did: no error, no request besides loading the page (by each engine's account), and
// nothing fetched after it.
async function bezZadanIBledow(zdarzenia, opis) {
    const { zadania, zasoby, bledy } = await zdarzenia();
    assert.deepEqual(bledy, [], opis);
    assert.deepEqual(zasoby, [], opis);
    if (ZADANIA_STRONY !== null)
        assert.deepEqual(zadania, ZADANIA_STRONY, opis);
}

// Presses "Kopiuj link" and gives what the page wrote to the clipboard.
async function kopiujLink(karta) {
    await karta.evaluate(() => (window.schowek.length = 0));
    await karta.click("#kopiuj_link");
    await karta.waitForFunction(() => window.schowek.length > 0);
    return karta.evaluate(() => window.schowek[0]);
}

const pokazane = (karta) =>
    karta.evaluate(
        (wejscia, wyniki) => ({
            wejscia: wejscia.map((n) => document.getElementById(n).value),
            podatek: document.getElementById("podatek").value,
            wyniki: wyniki.map((n) => document.getElementById(n).textContent),
            uwaga: document.getElementById("uwaga_linku").textContent,
            blad: document.getElementById("okno_bledu").open ? document.getElementById("okno_bledu_tekst").textContent : "",
        }),
        NAZWY_WEJSC,
        NAZWY_WYNIKOW
    );

test(`${SILNIK}: a copied link opens the same inputs and the same 47 texts in a fresh page`, async () => {
    // Officers of every kind, and texts that a fragment must carry exactly. The other engines
    // take a smaller sample, which still carries each of those texts.
    const oficerowie = generujOficerow(31, SILNIK === "chromium" ? 30 : 12, PL);
    const zlosliwe = ["+5", " 5 ", "1&lata_wiek=2", "a=b", "#", "%41", "%", "Ż ź", "1;2", "\u{1f600}", "<b>4</b>", "'\""];
    zlosliwe.forEach((tekst, i) => (oficerowie[i % oficerowie.length][NAZWY_WEJSC[(3 * i) % 16]] = tekst));
    // Every third officer under the tax rules of 2026, which the link carries too.
    const podatek = (n) => (n % 3 === 2 ? "2026" : "2009");
    const oczekiwane = oficerowie.map((o, n) => obliczWsadem([o], PL, podatek(n))[0]);

    // Every link is copied first: WebKit's session has one window, which the opened link replaces.
    const zrodlo = await otworz();
    const historia = await zrodlo.karta.evaluate(() => history.length);
    const linki = [];
    for (const [n, oficer] of oficerowie.entries()) {
        await zrodlo.karta.select("#podatek", podatek(n));
        await obliczNaStronie(zrodlo.karta, [oficer]);
        const link = await kopiujLink(zrodlo.karta);
        assert.ok(link.startsWith(`${ADRES}#dochod_brutto=`), link);
        // The press had put the same inputs into the address, in place of its history entry.
        assert.equal(await zrodlo.karta.evaluate(() => location.href), link);
        linki.push(link);
    }
    assert.equal(await zrodlo.karta.evaluate(() => history.length), historia, "presses added history entries");
    await bezZadanIBledow(zrodlo.zdarzenia, "the page the links were copied from");
    await zrodlo.karta.close();

    for (const [n, link] of linki.entries()) {
        const cel = await otworz(link.slice(link.indexOf("#") + 1));
        const w = await pokazane(cel.karta);
        assert.deepEqual(w.wejscia, NAZWY_WEJSC.map((p) => oficerowie[n][p]), `officer ${n}: inputs`);
        assert.equal(w.podatek, podatek(n), `officer ${n}: tax rules`);
        assert.deepEqual(w.wyniki, oczekiwane[n].wyniki, `officer ${n}: results`);
        assert.equal(w.blad, oczekiwane[n].blad, `officer ${n}: error box`);
        assert.equal(w.uwaga, "");
        assert.equal(await cel.karta.evaluate(() => location.href), link, "the opened page's press keeps the address");
        // Loading the page from the link is its only request.
        await bezZadanIBledow(cel.zdarzenia, `officer ${n}`);
        await cel.karta.close();
    }
});

test(`${SILNIK}: an unknown name is ignored; the names not given keep their 0`, async () => {
    const { karta, zdarzenia } = await otworz("jutro=1&dochod_brutto=4000&lata_policja=15&podatek_2040=x&lata_wiek=40&");
    const oficer = Object.fromEntries(NAZWY_WEJSC.map((n) => [n, "0"]));
    Object.assign(oficer, { dochod_brutto: "4000", lata_policja: "15", lata_wiek: "40" });
    const [oczekiwane] = obliczWsadem([oficer], PL);
    const w = await pokazane(karta);
    assert.deepEqual([w.wejscia, w.podatek], [NAZWY_WEJSC.map((p) => oficer[p]), "2009"]);
    assert.deepEqual(w.wyniki, oczekiwane.wyniki);
    assert.equal(w.uwaga, "");
    await bezZadanIBledow(zdarzenia, "an unknown name");
    await karta.close();
});

test(`${SILNIK}: a malformed fragment fills nothing, presses nothing and says why under START`, async () => {
    const ZLE = [
        ["broken percent-encoding", "dochod_brutto=4000&lata_wiek=%E0%A4%A", /kodowanie/],
        ["a percent sign without digits", "dochod_brutto=40%&lata_wiek=40", /kodowanie/],
        ["not UTF-8", "dochod_brutto=%FF&lata_wiek=40", /kodowanie/],
        ["a name twice", "lata_wiek=40&dochod_brutto=4000&lata_wiek=41", /„lata_wiek” podano dwa razy/],
        ["an unknown name twice", "x=1&dochod_brutto=4000&x=2", /„x” podano dwa razy/],
        ["a part without =", "dochod_brutto=4000&lata_wiek", /bez znaku =/],
        ["tax rules the page does not offer", "dochod_brutto=4000&podatek=2040", /„podatek” nie ma wartości „2040”/],
        ["100 KB", `dochod_brutto=${"9".repeat(100 * 1024)}`, /za długi/],
        ["just over the limit", `dochod_brutto=${"9".repeat(4096 - 13)}`, /za długi/],
    ];
    for (const [opis, fragment, powod] of ZLE) {
        const { karta, zdarzenia } = await otworz(fragment);
        const w = await pokazane(karta);
        assert.match(w.uwaga, powod, opis);
        assert.match(w.uwaga, /niczego nie wpisano/, opis);
        assert.deepEqual([w.wejscia, w.podatek], [Array(16).fill("0"), "2009"], `${opis}: inputs`);
        assert.deepEqual(w.wyniki, Array(47).fill(""), `${opis}: START was pressed`);
        // The note is read out as a status, not shown as a box.
        assert.equal(await karta.$eval("#uwaga_linku", (u) => u.getAttribute("role")), "status");
        await bezZadanIBledow(zdarzenia, opis);
        await karta.close();
    }
    // At the limit itself the link is taken.
    const { karta } = await otworz(`dochod_brutto=${"9".repeat(4096 - 14)}`);
    assert.equal((await pokazane(karta)).uwaga, "");
    await karta.close();
});

test(`${SILNIK}: an anchor without = is not a link of inputs: the page stays as it was`, async () => {
    const { karta } = await otworz("wyniki");
    const w = await pokazane(karta);
    assert.deepEqual([w.uwaga, w.wejscia, w.wyniki], ["", Array(16).fill("0"), Array(47).fill("")]);
    await karta.close();
});

test(`${SILNIK}: no text from a link becomes markup`, async () => {
    const obraz = "<img src=x onerror=window.wstrzykniete=1>";
    const kod = encodeURIComponent(obraz);
    for (const fragment of [`dochod_brutto=${kod}&lata_policja=15&lata_wiek=40`, `${kod}=1&${kod}=2`, `dochod_brutto=${obraz}`]) {
        const { karta, zdarzenia } = await otworz(fragment);
        const stan = await karta.evaluate(() => ({
            obrazy: document.querySelectorAll("img").length,
            wstrzykniete: window.wstrzykniete === 1,
            dochod: document.getElementById("dochod_brutto").value,
            uwaga: document.getElementById("uwaga_linku").textContent,
            blad: document.getElementById("okno_bledu_tekst").textContent,
        }));
        assert.equal(stan.obrazy, 0, fragment);
        assert.equal(stan.wstrzykniete, false, fragment);
        if (fragment.startsWith("dochod_brutto")) {
            // The text reaches the box and the error box as text.
            assert.equal(stan.dochod, obraz);
            assert.equal(stan.blad, `'${obraz}' is not a valid floating point value.`);
        } else {
            assert.ok(stan.uwaga.includes(obraz.slice(0, 30)), stan.uwaga);
        }
        await bezZadanIBledow(zdarzenia, fragment);
        await karta.close();
    }
});

test(`${SILNIK}: a link pasted into the address of the open page fills it too`, async () => {
    const { karta } = await otworz();
    await karta.evaluate(() => (location.hash = "dochod_brutto=4000&lata_policja=15&lata_wiek=40"));
    await karta.waitForFunction(() => document.getElementById("podstawa").textContent !== "");
    const w = await pokazane(karta);
    assert.deepEqual([w.wejscia[0], w.wejscia[3], w.wejscia[15], w.wyniki[5]], ["4000", "15", "40", "1 446,33"]);
    await karta.close();
});

test(`${SILNIK}: a link opened into the open page sets the boxes and the tax rules it does not name back, as a fresh page has them`, async () => {
    const { karta, zdarzenia } = await otworz();
    // Before each link the user types into some boxes and chooses tax rules; the link names others.
    const KROKI = [
        { wpisane: { lata_at: "3", miesiace_policja: "7", lata_szkola: "5" }, podatek: "2026", link: { dochod_brutto: "4000", lata_policja: "15", lata_wiek: "40" } },
        { wpisane: { dochod_brutto: "5000", procenty_zdrowie: "20" }, podatek: "2009", link: { lata_policja: "20", lata_wiek: "45", podatek: "2026" } },
        { wpisane: { lata_cywil: "2", miesiace_cywil: "6", lata_wiek: "50" }, podatek: "2026", link: { dochod_brutto: "6543,21", lata_policja: "28", miesiace_policja: "7", lata_wiek: "52" } },
        { wpisane: { lata_lotnik: "1" }, podatek: "2026", link: { lata_policja: "30", lata_wiek: "55", podatek: "2009" } },
    ];
    for (const [n, { wpisane, podatek, link }] of KROKI.entries()) {
        const opis = `link ${n + 1}`;
        await karta.select("#podatek", podatek);
        await karta.evaluate((wpisane) => {
            for (const [id, tekst] of Object.entries(wpisane))
                document.getElementById(id).value = tekst;
        }, wpisane);
        const fragment = Object.entries(link).map(([nazwa, tekst]) => `${nazwa}=${encodeURIComponent(tekst)}`).join("&");
        await karta.evaluate((fragment) => (location.hash = fragment), fragment);
        await czekajNaFragment(karta, n + 1, opis);

        const { podatek: podatekLinku = "2009", ...teksty } = link;
        const oficer = { ...Object.fromEntries(NAZWY_WEJSC.map((p) => [p, "0"])), ...teksty };
        const [oczekiwane] = obliczWsadem([oficer], PL, podatekLinku);
        const w = await pokazane(karta);
        assert.deepEqual(w.wejscia, NAZWY_WEJSC.map((p) => oficer[p]), `${opis}: inputs`);
        assert.equal(w.podatek, podatekLinku, `${opis}: tax rules`);
        assert.deepEqual(w.wyniki, oczekiwane.wyniki, `${opis}: results`);
        assert.equal(w.blad, oczekiwane.blad, `${opis}: error box`);
    }
    await bezZadanIBledow(zdarzenia, "links opened into the open page");
    await karta.close();
});

test(`${SILNIK}: without the clipboard the link is shown selected to copy; texts too long for a link are said so`, async () => {
    const { karta, zdarzenia } = await otworz();
    await karta.evaluate(() => {
        navigator.clipboard.writeText = () => Promise.reject(new DOMException("denied", "NotAllowedError"));
        document.getElementById("dochod_brutto").value = "4000";
    });
    await karta.click("#kopiuj_link");
    await karta.waitForFunction(() => !document.getElementById("link_do_skopiowania").hidden);
    const pokazany = await karta.evaluate(() => {
        const pole = document.getElementById("link_do_skopiowania");
        return { link: pole.value, zaznaczony: document.activeElement === pole && pole.selectionStart === 0 && pole.selectionEnd === pole.value.length };
    });
    assert.ok(pokazany.link.startsWith(`${ADRES}#dochod_brutto=4000&podwyzka_brutto=0&`), pokazany.link);
    assert.ok(pokazany.zaznaczony, "the link is focused and selected");
    assert.match(await karta.$eval("#stan_linku", (s) => s.textContent), /skopiuj link z pola/);

    await karta.evaluate(() => (document.getElementById("lata_wiek").value = "4".repeat(5000)));
    await karta.click("#kopiuj_link");
    await karta.waitForFunction(() => document.getElementById("link_do_skopiowania").hidden);
    assert.match(await karta.$eval("#stan_linku", (s) => s.textContent), /za długie na link/);
    // A press with such a text leaves no fragment: a reload would only say the link is too long.
    await karta.click("#start");
    assert.equal(await karta.evaluate(() => location.href), ADRES);
    await bezZadanIBledow(zdarzenia, "without the clipboard");
    await karta.close();
});

test(`${SILNIK}: choosing other tax rules after a press puts them into the address too`, async () => {
    const { karta } = await otworz();
    await obliczNaStronie(karta, [{ ...Object.fromEntries(NAZWY_WEJSC.map((n) => [n, "0"])), dochod_brutto: "4000", lata_policja: "15", lata_wiek: "40" }]);
    assert.match(await karta.evaluate(() => location.hash), /&podatek=2009$/);
    await karta.select("#podatek", "2026");
    assert.match(await karta.evaluate(() => location.hash), /^#dochod_brutto=4000&.*&podatek=2026$/);
    await karta.close();
});
