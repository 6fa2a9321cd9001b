// What a tab does that the page must never do: every request it makes and every console error,
// warning or uncaught exception, gathered from before the page loads (for `przedZaladowaniem`).
export function sluchajKarty(karta) {
    const zdarzenia = { zadania: [], bledy: [] };
    karta.on("request", (z) => zdarzenia.zadania.push(z.url().slice(0, 120)));
    karta.on("console", (k) => {
        if (k.type() === "error" || k.type() === "warn")
            zdarzenia.bledy.push(`${k.type()}: ${k.text().slice(0, 200)}`);
    });
    karta.on("pageerror", (b) => zdarzenia.bledy.push(`exception: ${b.message}`));
    return zdarzenia;
}

// WebKit's driver shows neither the browser's requests nor its console: there the page is watched
// from inside as soon as it has loaded (before its module is made), console.error and
// console.warn wrapped and uncaught errors and rejections caught, into window.bledyStrony.
export function sluchajWStronie(karta) {
    return karta.evaluate(() => {
        window.bledyStrony = [];
        for (const rodzaj of ["error", "warn"]) {
            const pierwotna = console[rodzaj];
            console[rodzaj] = (...tresc) => {
                window.bledyStrony.push(`${rodzaj}: ${tresc.join(" ").slice(0, 200)}`);
                pierwotna.apply(console, tresc);
            };
        }
        addEventListener("error", (z) => window.bledyStrony.push(`exception: ${z.message}`));
        addEventListener("unhandledrejection", (z) => window.bledyStrony.push(`rejection: ${z.reason}`));
    });
}
