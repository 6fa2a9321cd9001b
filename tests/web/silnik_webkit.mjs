// WebKitGTK, Safari's engine: Debian's MiniBrowser driven by WebKitWebDriver over classic
// WebDriver, through selenium-webdriver's client (nothing of Selenium's own is started: the client
// talks to WebKitWebDriver's port). MiniBrowser needs a display, so each browser gets an Xvfb of
// its own, which picks a free display itself (several tests may run at once).
//
// Classic WebDriver cannot run a script before the page's own, and shows neither the browser's
// requests nor its console. `WebKitKarta` gives the tests the few calls of a puppeteer page they
// use (evaluate, $eval, $, focus, click, select, keyboard, waitForFunction, url, close); what it cannot do it
// refuses with an error, so that no check is skipped without a word.
import { AsyncLocalStorage } from "node:async_hooks";
import { spawn } from "node:child_process";
import { once } from "node:events";
import { createServer } from "node:net";
import { pathToFileURL } from "node:url";
import { Builder, By, Key } from "selenium-webdriver";

export const WEBKITWEBDRIVER = process.env.WEBKITWEBDRIVER ?? "/usr/bin/WebKitWebDriver";
export const MINIBROWSER = process.env.MINIBROWSER ?? "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";

// puppeteer's key names as WebDriver's characters.
const KLAWISZE = { Tab: Key.TAB, Enter: Key.ENTER, " ": " ", Escape: Key.ESCAPE, Shift: Key.SHIFT };
function klawisz(nazwa) {
    const znak = KLAWISZE[nazwa];
    if (znak === undefined)
        throw new Error(`no WebDriver key for ${nazwa}`);
    return znak;
}

// Starts a process and ends it when the tests' process ends.
function uruchomProces(program, argumenty, opcje) {
    const proces = spawn(program, argumenty, opcje);
    process.once("exit", () => proces.kill());
    return proces;
}

// An Xvfb on a display it chooses (-displayfd): resolves to ":N".
async function uruchomXvfb() {
    const xvfb = uruchomProces("Xvfb", ["-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"], {
        stdio: ["ignore", "ignore", "pipe", "pipe"],
    });
    let bledy = "";
    xvfb.stderr.on("data", (d) => (bledy += d));
    let numer = "";
    for await (const kawalek of xvfb.stdio[3]) {
        numer += kawalek;
        if (numer.includes("\n"))
            return { proces: xvfb, ekran: `:${numer.trim()}` };
    }
    throw new Error(`Xvfb gave no display: ${bledy}`);
}

async function wolnyPort() {
    const serwer = createServer();
    serwer.listen(0, "127.0.0.1");
    await once(serwer, "listening");
    const { port } = serwer.address();
    serwer.close();
    return port;
}

// WebKitGTK takes the page's language (navigator.languages) from the process's locale variables.
function zmienneJezyka(jezyk) {
    const srodowisko = { ...process.env, LANG: `${jezyk.replace("-", "_")}.UTF-8`, LANGUAGE: jezyk.replace("-", "_") };
    delete srodowisko.LC_ALL;
    delete srodowisko.LC_MESSAGES;
    return srodowisko;
}

// An Xvfb, a WebKitWebDriver on it and the driver's session with a MiniBrowser whose language is
// `jezyk`. What the driver and MiniBrowser (which writes to the driver's output) print is kept, the
// last of it, with the ends of the driver and of Xvfb: a browser that crashed or lost its display
// says so only there. It is shown when the tests fail, and when the browser is lost.
async function uruchomSesje(jezyk) {
    const { proces: xvfb, ekran } = await uruchomXvfb();
    const port = await wolnyPort();
    const sterownik = uruchomProces(WEBKITWEBDRIVER, [`--port=${port}`], {
        stdio: ["ignore", "pipe", "pipe"],
        env: { ...zmienneJezyka(jezyk), DISPLAY: ekran, NO_AT_BRIDGE: "1" },
    });
    let wyjscie = "";
    const zachowaj = (kawalek) => (wyjscie = (wyjscie + kawalek).slice(-20000));
    sterownik.stdout.on("data", zachowaj);
    sterownik.stderr.on("data", zachowaj);
    sterownik.on("exit", (kod, sygnal) => zachowaj(`\n[WebKitWebDriver ended: ${kod ?? sygnal}]\n`));
    xvfb.on("exit", (kod, sygnal) => zachowaj(`\n[Xvfb ${ekran} ended: ${kod ?? sygnal}]\n`));
    const stan = {
        sterownik,
        xvfb,
        // Once: a lost browser's output is not shown again when the tests end.
        pokazWyjscie(powod) {
            if (!stan.pokazane)
                process.stderr.write(`webkit: ${powod}; what WebKitWebDriver and MiniBrowser printed (the last of it):\n${wyjscie || "(nothing)"}\n`);
            stan.pokazane = true;
        },
    };
    process.once("exit", (kod) => {
        if (kod !== 0)
            stan.pokazWyjscie("the tests failed");
    });
    const adres = `http://127.0.0.1:${port}`;
    for (let proba = 0; ; ++proba) {
        try {
            if ((await fetch(`${adres}/status`)).ok)
                break;
        } catch (blad) {
            if (proba === 100)
                throw new Error(`WebKitWebDriver did not answer on ${adres}: ${blad.message}`);
        }
        await new Promise((r) => setTimeout(r, 100));
    }
    stan.sesja = await new Builder()
        .usingServer(adres)
        .withCapabilities({
            browserName: "MiniBrowser",
            "webkitgtk:browserOptions": { binary: MINIBROWSER, args: ["--automation"] },
        })
        .build();
    return stan;
}

async function zakonczSesje(stan) {
    await stan.sesja.quit().catch(() => {});
    stan.sterownik.kill();
    stan.xvfb.kill();
}

// The MiniBrowsers that the running test has used: a test is run again only when a browser of its
// own was lost, not when one that another test of the file drives was.
const uzyteWTescie = new AsyncLocalStorage();

// Runs `funkcja`, putting into the set `uzyte` every MiniBrowser it opens a page in or drives.
export function sledzUzyte(uzyte, funkcja) {
    return uzyteWTescie.run(uzyte, funkcja);
}

function uzyj(przegladarka) {
    uzyteWTescie.getStore()?.add(przegladarka);
}

// A MiniBrowser whose language is `jezyk`, with the driver's session in one window.
export async function uruchomWebKit(jezyk) {
    let stan = await uruchomSesje(jezyk);
    const przegladarka = {
        jezyk,
        async version() {
            uzyj(przegladarka);
            return `MiniBrowser ${(await stan.sesja.getCapabilities()).get("browserVersion")}`;
        },
        async otworzStrone(sciezka, opcje) {
            uzyj(przegladarka);
            return otworzWWebKit(stan.sesja, () => uzyj(przegladarka), sciezka, opcje);
        },
        async close() {
            await zakonczSesje(stan);
        },
        // Whether the driver still has the session: it ends when MiniBrowser does.
        async utracona() {
            try {
                await stan.sesja.getCurrentUrl();
                return false;
            } catch (blad) {
                if (blad.name === "NoSuchSessionError")
                    return true;
                throw blad;
            }
        },
        async odnow() {
            stan.pokazWyjscie("MiniBrowser was lost");
            await zakonczSesje(stan);
            stan = await uruchomSesje(jezyk);
        },
    };
    return przegladarka;
}

// After a test has failed: every MiniBrowser of `przegladarki` (those the test used) whose session
// is gone (the browser ended under the test: it crashed, or lost its display) is shown with what
// it printed and started anew. Gives how many were; a browser that is still there is left as it is.
export async function odnowUtracone(przegladarki) {
    let odnowione = 0;
    for (const przegladarka of przegladarki) {
        if (await przegladarka.utracona()) {
            await przegladarka.odnow();
            ++odnowione;
        }
    }
    return odnowione;
}

// `uzyta()` marks the browser as used by the running test, at every call of the page's.
async function otworzWWebKit(sesja, uzyta, sciezka, { szerokosc, wysokosc, telefon, przedZaladowaniem, poZaladowaniu, czekaj, fragment }) {
    if (telefon)
        throw new Error("MiniBrowser has no phone emulation");
    if (przedZaladowaniem)
        throw new Error("classic WebDriver cannot run a script before the page's own");
    await sesja.manage().window().setRect({ width: szerokosc, height: wysokosc });
    const adres = pathToFileURL(sciezka).href;
    // The window may show the page already; from there an address that differs only in its
    // fragment would not load a fresh document, as a link does.
    if (fragment !== "")
        await sesja.get("about:blank");
    await sesja.get(fragment === "" ? adres : `${adres}#${fragment}`);
    const karta = new WebKitKarta(sesja, uzyta);
    await poZaladowaniu?.(karta);
    if (czekaj)
        await karta.waitForFunction(() => document.querySelector("#formularz[data-gotowy]") !== null);
    return karta;
}

class WebKitKarta {
    #sesjaKarty;
    #uzyta;

    constructor(sesja, uzyta) {
        this.#sesjaKarty = sesja;
        this.#uzyta = uzyta;
        const akcje = (dodaj) => dodaj(this.#sesja.actions()).perform();
        this.keyboard = {
            type: (tekst) => akcje((a) => a.sendKeys(tekst)),
            press: (nazwa) => akcje((a) => a.keyDown(klawisz(nazwa)).keyUp(klawisz(nazwa))),
            down: (nazwa) => akcje((a) => a.keyDown(klawisz(nazwa))),
            up: (nazwa) => akcje((a) => a.keyUp(klawisz(nazwa))),
        };
    }

    // The driver's session, the browser marked as used by the running test.
    get #sesja() {
        this.#uzyta();
        return this.#sesjaKarty;
    }

    // As puppeteer's: the function's text runs in the page with arguments that JSON carries, and
    // a promise it returns is awaited.
    evaluate(funkcja, ...argumenty) {
        return this.#sesja.executeScript(`return (${funkcja}).apply(null, arguments);`, ...argumenty);
    }

    // The function's text goes into the script itself: the page's policy forbids eval.
    $eval(selektor, funkcja, ...argumenty) {
        return this.#sesja.executeScript(
            `const element = document.querySelector(arguments[0]);
             if (element === null)
                 throw new Error("no element matches " + arguments[0]);
             return (${funkcja}).apply(null, [element, ...arguments[1]]);`,
            selektor,
            argumenty
        );
    }

    // Whether an element matches: null when none does, as puppeteer's, else true.
    async $(selektor) {
        return (await this.evaluate((s) => document.querySelector(s) !== null, selektor)) || null;
    }

    focus(selektor) {
        return this.$eval(selektor, (e) => e.focus());
    }

    // A click of WebDriver's, at the element's middle, as a user's.
    async click(selektor) {
        await (await this.#sesja.findElement(By.css(selektor))).click();
    }

    // As puppeteer's: the option of that value chosen, then input and change as after a choice.
    select(selektor, wartosc) {
        return this.$eval(
            selektor,
            (lista, wartosc) => {
                lista.value = wartosc;
                lista.dispatchEvent(new Event("input", { bubbles: true }));
                lista.dispatchEvent(new Event("change", { bubbles: true }));
            },
            wartosc
        );
    }

    async waitForFunction(funkcja, { timeout = 10000 } = {}) {
        const koniec = Date.now() + timeout;
        while (!(await this.evaluate(funkcja))) {
            if (Date.now() > koniec)
                throw new Error(`waiting for ${funkcja} timed out`);
            await new Promise((r) => setTimeout(r, 50));
        }
    }

    url() {
        return this.#sesja.getCurrentUrl();
    }

    cookies() {
        return this.#sesja.manage().getCookies();
    }

    // The session's one window stays; the next page replaces this one.
    async close() {}
}
