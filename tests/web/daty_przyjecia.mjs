// Dates of joining for comparing the page's "Według ustawy" with zorvan-calc --ustawa: each
// boundary of the three articles and the day on either side, in both forms, blanks around, the
// empty text, 29 February, then days spread over 1960 … 2030 from a seed. Only dates the
// calculation reads: a text that is not a date is the error's own test.

const GRANICE = [
    "1998-12-31", "1999-01-01", "1999-01-02", "01.01.1999", "02.01.1999",
    "2012-12-31", "2013-01-01", "31.12.2012", "01.01.2013", "2012-12-30", "2013-01-02",
    "", "   ", " 01.09.2005 ", "2004-02-29", "29.02.2000",
];

const dwie = (n) => String(n).padStart(2, "0");

// `ile` dates from `ziarno`: first every boundary, then days of the calendar, each in one of the
// two forms.
export function generujDaty(ziarno, ile) {
    let stan = ziarno >>> 0 || 1;
    const losowa = (n) => {
        // xorshift32: the same seed gives the same dates.
        stan ^= stan << 13;
        stan ^= stan >>> 17;
        stan ^= stan << 5;
        return (stan >>> 0) % n;
    };
    const daty = GRANICE.slice(0, ile);
    while (daty.length < ile) {
        const dzien = new Date(Date.UTC(1960, 0, 1) + losowa(70 * 366) * 86400000);
        const [r, m, d] = [dzien.getUTCFullYear(), dwie(dzien.getUTCMonth() + 1), dwie(dzien.getUTCDate())];
        daty.push(losowa(2) === 0 ? `${r}-${m}-${d}` : `${d}.${m}.${r}`);
    }
    return daty;
}
