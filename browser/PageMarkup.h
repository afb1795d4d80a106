#pragma once
// Bounds on what a page's markup may ask of the layout, applied to its text before
// it is parsed: the layout's time grows with the depth of nesting (for tables
// within tables, many times over with each level) and a table is laid out whole.
// Tags past the deepest nesting are left out (their text stays), tables within
// tables stop at a few levels, and a long table goes to the view as several
// tables of fifty rows each. Ordinary pages pass unchanged.
#include <QString>

#include <atomic>

namespace pagemarkup {

// Elements open at once, tables and their rows and cells counted.
inline constexpr int kDeepestNesting = 64;
// Tables open at once, one within a cell of another.
inline constexpr int kDeepestTables = 6;
// Rows of one table, those of tables in its cells counted, before it goes on as a
// table of its own; within a cell, rows past twice as many are left out as rows.
inline constexpr int kRowsPerTable = 50;

// `html` within the bounds above; empty once `cancelled` is set.
QString boundMarkup(const QString& html, const std::atomic<bool>& cancelled);

} // namespace pagemarkup
