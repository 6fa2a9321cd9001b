// Texts to and from the wasm module, as packets in its memory (web/src/pakiet_tekstow.h).
// Nothing of the page here: the build reads the module's row captions with these same functions.

const koder = new TextEncoder();
const dekoder = new TextDecoder();

// Writes the packet of `teksty` for the module into its memory: a 32-bit count, then each text
// as a 32-bit length and its UTF-8 bytes, encoded in place. Returns its address and size; the
// caller frees it.
export function wyslijPakiet(modul, teksty) {
    const najwiecej = teksty.reduce((suma, t) => suma + 4 + 3 * t.length, 4);
    const adres = modul._malloc(najwiecej);
    const pamiec = modul.HEAPU8;
    const widok = new DataView(pamiec.buffer);
    widok.setUint32(adres, teksty.length, true);
    let p = adres + 4;
    for (const tekst of teksty) {
        const { written } = koder.encodeInto(tekst, pamiec.subarray(p + 4, adres + najwiecej));
        widok.setUint32(p, written, true);
        p += 4 + written;
    }
    return { adres, rozmiar: p - adres };
}

// The texts of the module's packet at `adres`, which is then freed: a 32-bit count, each text's
// length in UTF-16 code units, the number of bytes of all texts, and all texts' UTF-8 bytes.
export function odbierzPakiet(modul, adres) {
    if (adres === 0)
        throw new Error("the calculation refused its input");
    const pamiec = modul.HEAPU8;
    const widok = new DataView(pamiec.buffer);
    const liczba = widok.getUint32(adres, true);
    const poczatek = adres + 8 + 4 * liczba;
    const bajty = widok.getUint32(poczatek - 4, true);
    const wszystkie = dekoder.decode(pamiec.subarray(poczatek, poczatek + bajty));
    const teksty = [];
    for (let i = 0, od = 0; i < liczba; ++i) {
        const dlugosc = widok.getUint32(adres + 4 + 4 * i, true);
        teksty.push(wszystkie.slice(od, od + dlugosc));
        od += dlugosc;
    }
    modul._free(adres);
    return teksty;
}

// Calls the module's `funkcja` with a packet of `teksty` and returns the texts it answers.
export function wywolaj(modul, funkcja, teksty) {
    const { adres, rozmiar } = wyslijPakiet(modul, teksty);
    try {
        return odbierzPakiet(modul, funkcja(adres, rozmiar));
    } finally {
        modul._free(adres);
    }
}
