// Nothing leaves the device: loading the page and using it makes no request besides the page
// itself and writes nothing to the console's errors; the page's policy refuses any connection
// the page might attempt; no cookie and no storage is left behind. In the engine ZORVAN_SILNIK
// names.
import assert from "node:assert/strict";
import { once } from "node:events";
import { createServer } from "node:http";
import { after } from "node:test";
import { generujOficerow } from "./generator_oficerow.mjs";
import { obliczNaStronie, otworzStrone, SILNIK, test, uruchomPrzegladarke } from "./przegladarka.mjs";
import { sluchajWStronie } from "./zdarzenia_strony.mjs";
import { PRZECINEK_NBSP } from "./formaty_liczb.mjs";

const przegladarka = await uruchomPrzegladarke();
after(() => przegladarka.close());

// A data: address (the page's icon, which Firefox lists as a request and a resource) is bytes of
// the page itself, not a connection.
const zSieci = (adres) => !adres.startsWith("data:");

// Every request the browser makes for the tab, and every console error or warning and uncaught
// exception, from before the page loads (puppeteer's events: Chromium and Firefox).
function sluchaj(karta) {
    const zdarzenia = { zadania: [], bledy: [] };
    karta.on("request", (z) => {
        if (zSieci(z.url()))
            zdarzenia.zadania.push(z.url().slice(0, 120));
    });
    karta.on("console", (k) => {
        if (k.type() === "error" || k.type() === "warn")
            zdarzenia.bledy.push(`${k.type()}: ${k.text().slice(0, 200)}`);
    });
    karta.on("pageerror", (b) => zdarzenia.bledy.push(`exception: ${b.message}`));
    return zdarzenia;
}

// What the page fetched after its own document, by its Resource Timing, in every engine.
const pobraneZasoby = async (karta) =>
    (await karta.evaluate(() => performance.getEntriesByType("resource").map((z) => z.name))).filter(zSieci);

async function ciasteczka(karta) {
    if (SILNIK === "chromium")
        return (await (await karta.createCDPSession()).send("Network.getAllCookies")).cookies;
    return SILNIK === "firefox" ? przegladarka.cookies() : karta.cookies();
}

test(`${SILNIK}: loading and using the page requests nothing besides the page, and logs no error`, async () => {
    let zdarzenia = { zadania: [], bledy: [] };
    const karta = await otworzStrone(
        przegladarka,
        SILNIK === "webkit" ? { poZaladowaniu: sluchajWStronie } : { przedZaladowaniem: (k) => (zdarzenia = sluchaj(k)) }
    );
    // Results, warnings and errors, the error box opened and closed.
    const oficerowie = generujOficerow(77, 40, PRZECINEK_NBSP);
    await obliczNaStronie(karta, oficerowie);
    if (SILNIK === "webkit") {
        zdarzenia.bledy = await karta.evaluate(() => window.bledyStrony);
        console.log(
            "webkit: the browser's own request log and the console of the loading itself are not " +
                "checked (classic WebDriver shows neither): the page's console and errors from its load event on, " +
                "and its Resource Timing"
        );
    }
    const strona = (await karta.url()).split("#")[0];
    const zasoby = await pobraneZasoby(karta);
    // No cookie, no storage of any kind.
    const slady = await karta.evaluate(async () => ({
        cookie: document.cookie,
        localStorage: localStorage.length,
        sessionStorage: sessionStorage.length,
        indexedDB: (await indexedDB.databases()).length,
        // An engine without CacheStorage for a file: page has no cache to fill.
        caches: typeof caches === "undefined" ? 0 : (await caches.keys().catch(() => [])).length,
    }));
    const ciastka = await ciasteczka(karta);
    // The tab is closed before its requests and errors are judged: the browser reports each of
    // them before it reports the tab closed, so none made while the page was open can arrive
    // after the assertions, however loaded the machine.
    await karta.close();
    // Chromium reports the page's own file; Firefox reports no request for a file: address. Each
    // press puts the inputs into the address's fragment, which no request carries.
    assert.deepEqual(zdarzenia.zadania, SILNIK === "chromium" ? [strona] : []);
    assert.deepEqual(zdarzenia.bledy, []);
    assert.deepEqual(zasoby, []);
    assert.deepEqual(slady, { cookie: "", localStorage: 0, sessionStorage: 0, indexedDB: 0, caches: 0 });
    assert.deepEqual(ciastka, []);
});

// A server on this machine that counts every connection made to it: the target of the
// attempts below, so that a request the policy let through would be seen whatever the engine.
// (A closed port would not do: WebKit refuses some ports, such as 9, before the policy is asked.)
async function serwerLiczacy() {
    const polaczenia = [];
    const serwer = createServer((z, o) => o.end());
    serwer.on("connection", (gniazdo) => {
        polaczenia.push(gniazdo.remotePort);
        gniazdo.destroy();
    });
    serwer.listen(0, "127.0.0.1");
    await once(serwer, "listening");
    return { cel: `http://127.0.0.1:${serwer.address().port}/`, polaczenia, zamknij: () => serwer.close() };
}

test(`${SILNIK}: the page's policy refuses every connection and every outside script, style or picture`, async () => {
    const serwer = await serwerLiczacy();
    after(serwer.zamknij);
    const karta = await otworzStrone(przegladarka);
    // Chromium reports the requests it refused; none may get a response.
    const zadania = [];
    if (SILNIK === "chromium") {
        const cdp = await karta.createCDPSession();
        await cdp.send("Network.enable");
        const adresy = new Map();
        cdp.on("Network.requestWillBeSent", (z) => adresy.set(z.requestId, z.request.url));
        cdp.on("Network.responseReceived", (z) => zadania.push(`response ${z.response.url}`));
        cdp.on("Network.loadingFailed", (z) => zadania.push(`${z.blockedReason} ${adresy.get(z.requestId)}`));
    }
    const ODMOWY = ["connect-src", "connect-src", "connect-src", "img-src", "script-src-elem", "style-src-elem"];
    // The attempts are judged once each has ended and the policy has reported its refusals, all
    // six of them: a connection let through has then reached the server. Only when something is
    // missing does the wait run out, after 10 s, and the assertions say what.
    const { odmowy, doczekane } = await karta.evaluate(async (cel, ile) => {
        const odmowy = [];
        const wszystkieOdmowy = new Promise((r) =>
            document.addEventListener("securitypolicyviolation", (z) => {
                odmowy.push(z.effectiveDirective);
                if (odmowy.length === ile)
                    r();
            })
        );
        // The end of each attempt that has one: refused, failed or (were it let through) loaded.
        const konce = [];
        const koniec = (cel, zdarzenia) => konce.push(new Promise((r) => zdarzenia.forEach((z) => cel.addEventListener(z, r))));
        // Firefox and WebKit refuse a WebSocket by throwing at once; Chromium reports an error.
        const sprobuj = (polacz) => {
            try {
                return polacz();
            } catch {
                return null;
            }
        };
        konce.push(fetch(cel).catch(() => {}));
        const gniazdo = sprobuj(() => new WebSocket(cel.replace("http:", "ws:")));
        if (gniazdo !== null)
            koniec(gniazdo, ["error", "close"]);
        sprobuj(() => navigator.sendBeacon(cel, "x")); // no end to wait for: its refusal is one of the six
        const obraz = new Image();
        koniec(obraz, ["error", "load"]);
        obraz.src = `${cel}obraz.png`;
        const skrypt = document.createElement("script");
        koniec(skrypt, ["error", "load"]);
        skrypt.src = `${cel}skrypt.js`;
        document.head.append(skrypt);
        const styl = document.createElement("link");
        koniec(styl, ["error", "load"]);
        styl.rel = "stylesheet";
        styl.href = `${cel}styl.css`;
        document.head.append(styl);
        const doczekane = await Promise.race([
            Promise.all([wszystkieOdmowy, ...konce]).then(() => true),
            new Promise((r) => setTimeout(() => r(false), 10000)),
        ]);
        return { odmowy: odmowy.sort(), doczekane };
    }, serwer.cel, ODMOWY.length);
    const czekano = doczekane ? "" : " (waited 10 s for the six refusals and the end of each attempt)";
    assert.deepEqual(odmowy, ODMOWY, `the policy's refusals${czekano}`);
    assert.deepEqual(serwer.polaczenia, [], `connections reached the server${czekano}`);
    if (SILNIK === "chromium") {
        // DevTools reports the refused requests on its own channel: waited for too, all three.
        const termin = Date.now() + 10000;
        while (zadania.length < 3 && Date.now() < termin)
            await new Promise((r) => setTimeout(r, 10));
        assert.deepEqual(zadania.sort(), [
            `csp ${serwer.cel}obraz.png`,
            `csp ${serwer.cel}skrypt.js`,
            `csp ${serwer.cel}styl.css`,
        ], zadania.length < 3 ? "waited 10 s for DevTools to report three refused requests" : "DevTools' refused requests");
    } else {
        console.log(`${SILNIK}: the browser's reason for refusing each request is shown by Chromium's DevTools only; here the violations and the server`);
    }
    await karta.close();
});
