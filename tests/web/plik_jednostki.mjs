// A unit's CSV file as offices send them, for comparing the page's "Oblicz plik CSV" with
// zorvan-calc --csv: generated officers (results, warnings, unreadable texts, extremes) under a
// header of all sixteen inputs in another order, with a byte order mark, CRLF and LF line ends,
// and after every `coIle` officers (once, after the sixth, when not given) the rows that test a
// reader: a quoted line break, a row too short followed by empty lines, text after a closing
// quote, bytes that are not UTF-8. The last row has no line end. With `daty` (texts, taken in
// turn) the file has a seventeenth column, data_przyjecia, for the law view's columns.
import { generujOficerow } from "./generator_oficerow.mjs";
import { NAZWY_WEJSC } from "./przegladarka.mjs";

export function plikJednostki(ile, dziesietny, ogranicznik, coIle = Infinity, daty = null) {
    const naglowek = [...NAZWY_WEJSC].reverse();
    if (daty !== null)
        naglowek.splice(5, 0, "data_przyjecia");
    const pola = ogranicznik.repeat(naglowek.length - 1);
    const pole = (t) => (/[";\r\n,]|^\s|\s$/.test(t) ? `"${t.replaceAll('"', '""')}"` : t);
    const oficerowie = generujOficerow(2024, ile, { dziesietny, tysiecy: "" }).map((o, i) => (daty === null ? o : { ...o, data_przyjecia: daty[i % daty.length] }));
    const wiersze = oficerowie.map((o) => naglowek.map((n) => pole(o[n])).join(ogranicznik));
    const czesci = [Buffer.from(`\uFEFF${naglowek.join(ogranicznik)}\r\n`)];
    wiersze.forEach((wiersz, i) => {
        czesci.push(Buffer.from(wiersz + (i % 3 === 0 ? "\n" : "\r\n")));
        const wCyklu = i % coIle;
        if (wCyklu === 5)
            czesci.push(Buffer.from(`"4\r\n000"${pola}\r\n`)); // a quoted line break
        if (wCyklu === 6)
            czesci.push(Buffer.from(`1${ogranicznik}2\r\n\r\n\n`)); // too short, then empty lines
        if (wCyklu === 7)
            czesci.push(Buffer.from(`"1"x${pola}\r\n`)); // text after a closing quote
        if (wCyklu === 8)
            czesci.push(Buffer.concat([Buffer.from("4\xff00", "latin1"), Buffer.from(`${pola}\r\n`)])); // not UTF-8
    });
    czesci.push(Buffer.from(`"40${dziesietny}5"${pola}`)); // no line end at the end
    return Buffer.concat(czesci);
}
