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
