// The number formats the page's tests compare in, each named by its characters, as
// tests/wspolne/formaty_liczb.h names the C++ tests' own: the decimal separator, then the
// grouping. Chromium's Polish writes U+00A0 between the groups, its French U+202F.
export const PRZECINEK_NBSP = Object.freeze({ dziesietny: ",", tysiecy: "\u00a0" });
export const PRZECINEK_BEZ_GRUP = Object.freeze({ dziesietny: ",", tysiecy: "" });
export const KROPKA_PRZECINEK = Object.freeze({ dziesietny: ".", tysiecy: "," });
