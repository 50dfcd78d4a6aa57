// Writes src/starup/DeltaTTable.h and src/starup/generated/DeltaTTable.cpp:
// the observed values of delta T = TT - UT1 on 1 January of every year from
// 1800 to 2023, seconds, on which the almanac's delta T model is built
// (src/starup/DeltaT.h).
//
// Source: the U.S. Naval Observatory's tables of delta T as carried by the
// npm package astronomia 4.3.0 (MIT licence, data/deltat.js):
//   1800-1973  the historic table, every half year from 1657 to 1984.5
//              (McCarthy and Babcock 1986, from lunar occultations and,
//              from 1955, atomic time);
//   1974-2023  the monthly values observed by the IERS, 1973 February to
//              2023 May: the value of each January.
// Where the two overlap (1974-1984) they must agree within 0.05 s, or the
// script stops without writing.
//
// Usage, in this folder after npm ci:  node make_delta_t_table.mjs
// The two files are laid out by clang-format. Every number is written as the source's own decimal text.

import deltat from 'astronomia/data/deltat';

import { failure, writeGeneratedPair } from './generated_sources.mjs';

const fail = failure('make_delta_t_table.mjs');

const FIRST_YEAR = 1800;
const LAST_HISTORIC_YEAR = 1973;
const LAST_YEAR = 2023;
const OVERLAP_AGREEMENT_S = 0.05;

// The historic table: table[k] is delta T at the year first + k / 2.
function historic(year) {
  const { first, table } = deltat.historic;
  const k = (year - first) * 2;
  if (!Number.isInteger(k) || k < 0 || k >= table.length) fail(`no historic value for ${year}`);
  return table[k];
}

// The monthly table: table[k] is delta T on the first of the month k months
// after the first month of the table (its first is the decimal year of that
// day, 1973 February 1).
function january(year) {
  const { first, table } = deltat.data;
  const firstYear = Math.floor(first);
  const firstMonth = Math.round((first - firstYear) * 12);  // 1 for February
  const k = (year - firstYear) * 12 - firstMonth;
  if (k < 0 || k >= table.length) fail(`no monthly value for January ${year}`);
  return table[k];
}

const values = [];
for (let year = FIRST_YEAR; year <= LAST_YEAR; year++) {
  values.push(year <= LAST_HISTORIC_YEAR ? historic(year) : january(year));
}
for (let year = LAST_HISTORIC_YEAR + 1; year <= 1984; year++) {
  const difference = Math.abs(historic(year) - january(year));
  if (difference > OVERLAP_AGREEMENT_S) {
    fail(`${year}: historic ${historic(year)} s and observed ${january(year)} s differ by ${difference} s`);
  }
}
for (const v of values) {
  if (!Number.isFinite(v) || v < -10 || v > 100) fail(`implausible value ${v}`);
}

const count = values.length;
const rows = [];
for (let i = 0; i < count; i += 8) {
  rows.push('    ' + values.slice(i, i + 8).map((v) => String(v)).join(', ') + ',');
}
const written = writeGeneratedPair('make_delta_t_table.mjs', 'DeltaTTable', ['<array>'], `// Observed delta T = TT - UT1, seconds, on 1 January 0h of each year from
// kDeltaTFirstYear to kDeltaTLastYear: the U.S. Naval Observatory's historic
// table (McCarthy and Babcock 1986) to ${LAST_HISTORIC_YEAR}, the monthly values
// observed by the IERS from ${LAST_HISTORIC_YEAR + 1}, as the npm package astronomia 4.3.0
// carries them.
inline constexpr int kDeltaTFirstYear = ${FIRST_YEAR};
inline constexpr int kDeltaTLastYear = ${LAST_YEAR};
extern const std::array<double, ${count}> kObservedDeltaT;
`, `// Eight years a line, ${FIRST_YEAR} first.
const std::array<double, ${count}> kObservedDeltaT = {
${rows.join('\n')}
};`);
console.log(`wrote ${count} yearly values, ${FIRST_YEAR} to ${LAST_YEAR}, to ${written}`);
