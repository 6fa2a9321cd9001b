// Holds the page's CSV batch part-way, for pictures and checks of its progress that do not race
// the slices. Between slices the page pauses with a message to itself (plik_csv.js); once its
// progress bar has passed `ulamek` of the rows, that message is kept back and the page stays as
// it then stands, a real state part-way, until the test moves on. Call before choosing the file;
// then `czekajNaWstrzymanie`.
export function wstrzymajWsadPoUlamku(karta, ulamek) {
    return karta.evaluate((ulamek) => {
        const wyslij = MessagePort.prototype.postMessage;
        window.wstrzymanyWsad = false;
        MessagePort.prototype.postMessage = function (...tresc) {
            const pasek = document.getElementById("plik_csv_postep");
            if (pasek.hasAttribute("value") && pasek.max > 1 && pasek.value > ulamek * pasek.max) {
                window.wstrzymanyWsad = true;
                return;
            }
            wyslij.apply(this, tresc);
        };
    }, ulamek);
}

export function czekajNaWstrzymanie(karta) {
    return karta.waitForFunction(() => window.wstrzymanyWsad, { timeout: 60000, polling: 10 });
}
