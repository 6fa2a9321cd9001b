// Nothing leaves the device: loading the page and using it makes no request besides the page
// itself and writes nothing to the console's errors; the page's policy refuses any connection
// the page might attempt; no cookie and no storage is left behind.
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { generujOficerow } from "./generator_oficerow.mjs";
import { obliczNaStronie, otworzStrone, uruchomPrzegladarke } from "./przegladarka.mjs";
import { sluchajKarty } from "./zdarzenia_strony.mjs";

const przegladarka = await uruchomPrzegladarke();
after(() => przegladarka.close());

test("loading and using the page requests nothing besides the page, and logs no error", async () => {
    let zdarzenia;
    const karta = await otworzStrone(przegladarka, { przedZaladowaniem: (k) => (zdarzenia = sluchajKarty(k)) });
    // Results, warnings and errors, the error box opened and closed.
    const oficerowie = generujOficerow(77, 40, { dziesietny: ",", tysiecy: "\u00a0" });
    await obliczNaStronie(karta, oficerowie);
    await new Promise((r) => setTimeout(r, 500));
    // Each press puts the inputs into the address's fragment, which no request carries.
    assert.deepEqual(zdarzenia.zadania, [karta.url().split("#")[0]]);
    assert.deepEqual(zdarzenia.bledy, []);

    // No cookie, no storage of any kind.
    const slady = await karta.evaluate(async () => ({
        cookie: document.cookie,
        localStorage: localStorage.length,
        sessionStorage: sessionStorage.length,
        indexedDB: (await indexedDB.databases()).length,
        caches: (await caches.keys().catch(() => [])).length,
    }));
    assert.deepEqual(slady, { cookie: "", localStorage: 0, sessionStorage: 0, indexedDB: 0, caches: 0 });
    const { cookies } = await (await karta.createCDPSession()).send("Network.getAllCookies");
    assert.deepEqual(cookies, []);
    await karta.close();
});

test("the page's policy refuses every connection and every outside script, style or picture", async () => {
    const karta = await otworzStrone(przegladarka);
    // Chromium reports the requests it refused; none may get a response.
    const cdp = await karta.createCDPSession();
    await cdp.send("Network.enable");
    const adresy = new Map();
    const zadania = [];
    cdp.on("Network.requestWillBeSent", (z) => adresy.set(z.requestId, z.request.url));
    cdp.on("Network.responseReceived", (z) => zadania.push(`response ${z.response.url}`));
    cdp.on("Network.loadingFailed", (z) => zadania.push(`${z.blockedReason} ${adresy.get(z.requestId)}`));
    const odmowy = await karta.evaluate(async () => {
        const odmowy = [];
        document.addEventListener("securitypolicyviolation", (z) => odmowy.push(z.effectiveDirective));
        const cel = "http://127.0.0.1:9/";
        await fetch(cel).catch(() => {});
        new WebSocket("ws://127.0.0.1:9/");
        navigator.sendBeacon(cel, "x");
        const obraz = new Image();
        obraz.src = `${cel}obraz.png`;
        const skrypt = document.createElement("script");
        skrypt.src = `${cel}skrypt.js`;
        document.head.append(skrypt);
        const styl = document.createElement("link");
        styl.rel = "stylesheet";
        styl.href = `${cel}styl.css`;
        document.head.append(styl);
        await new Promise((r) => setTimeout(r, 300));
        return odmowy.sort();
    });
    assert.deepEqual(odmowy, ["connect-src", "connect-src", "connect-src", "img-src", "script-src-elem", "style-src-elem"]);
    assert.deepEqual(zadania.sort(), [
        "csp http://127.0.0.1:9/obraz.png",
        "csp http://127.0.0.1:9/skrypt.js",
        "csp http://127.0.0.1:9/styl.css",
    ]);
    await karta.close();
});
