// What the decision's page draws and the law's page draws again: a table of texts and the block of
// one series' decision, in the decision page's sizes.
#pragma once

#include "pisak.h"

#include "zorvan/decyzja.h"
#include "zorvan/raport_qt/tabela_decyzji.h"
#include "zorvan/separatory.h"

#include <QStringList>

#include <vector>

namespace zorvan {

// The designed sizes of the decision's page and the law's, in points at scale 1: a block's short
// answer, a table's and a paragraph's text, and the gap between blocks.
inline constexpr double ODPOWIEDZ = 8;
inline constexpr double TEKST = 7;
inline constexpr double ODSTEP = 6;

// A table's rows under its headings. Each column is as wide as its widest cell on one line (a
// heading may break between words), and what the width leaves over is shared out as `udzialy`
// say; when the cells do not fit on one line, the columns are `udzialy` of the width. Numbers
// stand to the right. Rows in `wyroznione` get the highlight's band. Returns the height.
double tabela_na_stronie(const TPisak& p, const QStringList& naglowki,
                         const std::vector<QStringList>& wiersze,
                         const std::vector<double>& udzialy, const std::vector<bool>& do_prawej,
                         const std::vector<bool>& wyroznione, double x, double y, double s);

// One series of the decision `s` wide from (x, y): its heading, its answer, the table of the
// years, then the horizons and the legend beside the chart. Returns the height.
double decyzja_systemu_na_stronie(const TPisak& p, const TDecyzjaSystemu& system,
                                  const TTabelaDecyzji& t, double x, double y, double s);

} // namespace zorvan
