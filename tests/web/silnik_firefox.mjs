// Debian's Firefox ESR, headless, driven by puppeteer-core over WebDriver BiDi. Firefox takes the
// page's language (navigator.languages) from a preference, for the whole browser: a browser is
// started for each language. puppeteer gives it a fresh profile with updates, telemetry and the
// other outside connections turned off.
import puppeteer from "puppeteer-core";

export const FIREFOX = process.env.FIREFOX ?? "/usr/bin/firefox-esr";

export async function uruchomFirefoksa(jezyk) {
    const przegladarka = await puppeteer.launch({
        browser: "firefox",
        executablePath: FIREFOX,
        headless: true,
        extraPrefsFirefox: { "intl.accept_languages": jezyk },
    });
    przegladarka.jezyk = jezyk;
    return przegladarka;
}
