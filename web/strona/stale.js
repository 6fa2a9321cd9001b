// Figures that both the page's style and its script need. The build writes them into zorvan.css
// where it says @NAME@, so each has this one place.

// From this width in CSS pixels on (and on paper) the page keeps the window's arrangement;
// below it, it is one column.
export const SZEROKI_UKLAD_OD = 960;
