// The browser that runs the page's tests, in the engine ZORVAN_SILNIK names:
//   chromium  Debian's Chromium, headless, driven by puppeteer-core over the DevTools protocol
//             (the default; every page test and the screenshots)
//   firefox   Debian's Firefox ESR, through puppeteer-core over WebDriver BiDi (silnik_firefox.mjs)
//   webkit    WebKitGTK's MiniBrowser through WebKitWebDriver (silnik_webkit.mjs)
// The machine has no internet, so everything that would reach out (updates, sync, QUIC,
// background networking) is off, and each browser gets a fresh profile.
import { appendFileSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import vm from "node:vm";
import { test as testNode } from "node:test";
import puppeteer from "puppeteer-core";
import { uruchomFirefoksa } from "./silnik_firefox.mjs";
import { odnowUtracone, sledzUzyte, uruchomWebKit } from "./silnik_webkit.mjs";

export const CHROMIUM = process.env.CHROMIUM ?? "/usr/bin/chromium";
export const SILNIK = process.env.ZORVAN_SILNIK ?? "chromium";
if (!["chromium", "firefox", "webkit"].includes(SILNIK))
    throw new Error(`ZORVAN_SILNIK=${SILNIK}: chromium, firefox or webkit`);

// The page under test: ZORVAN_STRONA, which a script that takes the page as its first argument
// sets from it.
export function sciezkaStrony() {
    const sciezka = process.env.ZORVAN_STRONA;
    if (!sciezka)
        throw new Error("ZORVAN_STRONA must name build-web/zorvan.html");
    return sciezka;
}

// The page's file: address, with `fragment` (without "#") when one is given.
export function adresStrony(fragment = "") {
    const adres = pathToFileURL(sciezkaStrony()).href;
    return fragment === "" ? adres : `${adres}#${fragment}`;
}

// A browser of the engine under test. Chromium takes each tab's language when the tab is opened;
// Firefox and WebKit take it for the whole browser, `jezyk`, and open tabs only in that language.
export async function uruchomPrzegladarke({ jezyk = "pl-PL" } = {}) {
    if (SILNIK === "firefox")
        return uruchomFirefoksa(jezyk);
    if (SILNIK === "webkit")
        return uruchomWebKit(jezyk);
    const profil = mkdtempSync(join(tmpdir(), "zorvan-chromium-"));
    const przegladarka = await puppeteer.launch({
        executablePath: CHROMIUM,
        headless: true,
        pipe: true,
        ignoreDefaultArgs: true,
        args: [
            "--headless",
            "--no-sandbox",
            "--disable-gpu",
            "--disable-quic",
            "--no-first-run",
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
            "--remote-debugging-pipe",
            `--user-data-dir=${profil}`,
            "about:blank",
        ],
    });
    // Chromium may still be writing its profile when the connection drops; remove it at exit.
    process.once("exit", () => {
        try {
            rmSync(profil, { recursive: true, force: true, maxRetries: 3 });
        } catch {
            // a profile left in the temporary directory harms nothing
        }
    });
    return przegladarka;
}

// node:test's test(name, [options], function) for the page's tests. In WebKit, a test during
// which a MiniBrowser that it used was lost (it ended, and the driver's session with it) is run
// once more in a MiniBrowser started anew, after what the lost one printed and a line that says
// so: a browser that crashed is not a fault of the page's. A test that fails with its browsers
// still there, or loses one twice, fails, whatever happened to another test's browser. Each rerun
// is counted: a line in ZORVAN_PONOWIENIA/przegladarki when that directory is named (script/test
// names one and fails a run with more than two).
export function test(nazwa, ...reszta) {
    const funkcja = reszta.pop();
    if (SILNIK !== "webkit")
        return testNode(nazwa, ...reszta, funkcja);
    return testNode(nazwa, ...reszta, async (t) => {
        const uzyte = new Set();
        try {
            return await sledzUzyte(uzyte, () => funkcja(t));
        } catch (blad) {
            if ((await odnowUtracone(uzyte)) === 0)
                throw blad;
            const opis = `webkit: MiniBrowser was lost in "${nazwa}" (${blad.name}: ${blad.message}); the test runs again in a new one`;
            console.log(opis);
            if (process.env.ZORVAN_PONOWIENIA)
                appendFileSync(join(process.env.ZORVAN_PONOWIENIA, "przegladarki"), `${opis.replaceAll("\n", " ")}\n`);
            return funkcja(t);
        }
    });
}

// A new tab with the page loaded, for a browser whose language is `jezyk` (its
// navigator.languages[0]) and a viewport of `szerokosc` × `wysokosc` CSS pixels, as a phone's
// (touch, overlay scroll bars) with `telefon`. Resolves once the calculation's module is ready,
// so a press of START is answered at once. Chromium tidies the languages it is given; a
// `jezykSurowy` is put into navigator.languages as it is, to see what the page makes of a
// language tag that cannot be read. `przedZaladowaniem(karta)` runs before the page is loaded;
// with `czekaj` false the module may still be loading when this resolves. In WebKit no script
// runs before the page's own: `poZaladowaniu(karta)` runs as soon as the page has loaded, in
// every engine. A `fragment` (without "#") opens the page's address with it, as a link does: a
// fresh document that reads it.
export async function otworzStrone(
    przegladarka,
    {
        jezyk = "pl-PL",
        jezykSurowy,
        szerokosc = 1280,
        wysokosc = 800,
        telefon = false,
        przedZaladowaniem,
        poZaladowaniu,
        czekaj = true,
        fragment = "",
    } = {}
) {
    if (SILNIK !== "chromium" && jezyk !== przegladarka.jezyk)
        throw new Error(`a ${SILNIK} browser started for ${przegladarka.jezyk} cannot open a tab in ${jezyk}`);
    if (SILNIK === "webkit") {
        if (jezykSurowy !== undefined)
            throw new Error("classic WebDriver cannot change navigator.languages before the page's script");
        const opcje = { szerokosc, wysokosc, telefon, przedZaladowaniem, poZaladowaniu, czekaj, fragment };
        return przegladarka.otworzStrone(sciezkaStrony(), opcje);
    }
    const karta = await przegladarka.newPage();
    await przedZaladowaniem?.(karta);
    if (SILNIK === "chromium") {
        const cdp = await karta.createCDPSession();
        const agent = await przegladarka.userAgent();
        await cdp.send("Emulation.setUserAgentOverride", { userAgent: agent, acceptLanguage: jezyk });
    }
    if (jezykSurowy !== undefined) {
        await karta.evaluateOnNewDocument((tag) => {
            Object.defineProperty(Navigator.prototype, "languages", { get: () => [tag] });
        }, jezykSurowy);
    }
    await karta.setViewport({
        width: szerokosc,
        height: wysokosc,
        isMobile: telefon,
        hasTouch: telefon,
    });
    await karta.goto(adresStrony(fragment), { waitUntil: "load" });
    await poZaladowaniu?.(karta);
    if (czekaj)
        await czekajNaModul(karta);
    return karta;
}

// The page marks its form once the calculation's module is ready.
export async function czekajNaModul(karta) {
    await karta.waitForSelector("#formularz[data-gotowy]", { timeout: 10000 });
}

// The 16 input and 47 result ids, in the order the calculation lists its fields: asked of the
// module the page was built with (zorvan_modul.js and .wasm beside it), as the page's script
// asks it, so the tests keep no list of their own. The page is ZORVAN_STRONA, or the first
// argument of a script that takes one and sets ZORVAN_STRONA from it only after its imports.
async function nazwyPolModulu() {
    const strona = process.env.ZORVAN_STRONA ?? process.argv[2];
    if (!strona)
        throw new Error("ZORVAN_STRONA must name build-web/zorvan.html");
    const katalog = dirname(resolve(strona));
    const pakiet = readFileSync(fileURLToPath(new URL("../../web/strona/pakiet.js", import.meta.url)));
    const { odbierzPakiet } = await import(`data:text/javascript;base64,${pakiet.toString("base64")}`);
    const fabryka = vm.runInThisContext(`${readFileSync(join(katalog, "zorvan_modul.js"), "utf8")}\nzorvanModul`);
    const modul = await fabryka({ wasmBinary: readFileSync(join(katalog, "zorvan_modul.wasm")) });
    const [liczba, ...nazwy] = odbierzPakiet(modul, modul._zorvan_nazwy_pol());
    return [nazwy.slice(0, Number(liczba)), nazwy.slice(Number(liczba))];
}
export const [NAZWY_WEJSC, NAZWY_WYNIKOW] = await nazwyPolModulu();

// Presses START on the page for each officer {field: text}, as a user would after typing the
// texts, and reads what the page shows: {wyniki: the 47 result texts, blad: the error box's
// text, or "" when it did not open}. An open error box is closed with its OK button.
export async function obliczNaStronie(karta, oficerowie) {
    return karta.evaluate(
        (oficerowie, wejscia, wyniki) => {
            const start = document.getElementById("start");
            const okno = document.getElementById("okno_bledu");
            return oficerowie.map((oficer) => {
                for (const nazwa of wejscia)
                    document.getElementById(nazwa).value = oficer[nazwa];
                start.click();
                let blad = "";
                if (okno.open) {
                    blad = document.getElementById("okno_bledu_tekst").textContent;
                    document.getElementById("okno_bledu_ok").click();
                }
                return { wyniki: wyniki.map((n) => document.getElementById(n).textContent), blad };
            });
        },
        oficerowie,
        NAZWY_WEJSC,
        NAZWY_WYNIKOW
    );
}

// For `przedZaladowaniem`: counts the page's calls into the module's functions `nazwy` (such as
// "_zorvan_raport") in window.wywolaniaModulu. The module's glue sets each function as a property
// of its module object, and sets it again at its first call; an accessor on Object.prototype,
// in place before the page's script runs, catches the first setting and puts a counting accessor
// on the module object itself. The page is left as it is.
export function liczWywolaniaModulu(karta, nazwy) {
    return karta.evaluateOnNewDocument((nazwy) => {
        window.wywolaniaModulu = {};
        for (const nazwa of nazwy) {
            window.wywolaniaModulu[nazwa] = 0;
            Object.defineProperty(Object.prototype, nazwa, {
                configurable: true,
                set(funkcja) {
                    let biezaca = funkcja;
                    const liczaca = (...argumenty) => {
                        ++window.wywolaniaModulu[nazwa];
                        return biezaca(...argumenty);
                    };
                    Object.defineProperty(this, nazwa, {
                        configurable: true,
                        enumerable: true,
                        get: () => liczaca,
                        set: (nowa) => {
                            biezaca = nowa;
                        },
                    });
                },
            });
        }
    }, nazwy);
}
