// Writes src/starup/FurtherPlanetTerms.h and src/starup/generated/FurtherPlanetTerms.cpp:
// the terms of VSOP87D (Bretagnon and Francou 1988, A&A 202, 309) that the
// almanac's series of the Earth (the Sun's series), Venus and Mars lack, so
// that Venus and Mars come within 0.1' of DE431 even at their closest, where
// the errors of both planets' heliocentric places are magnified four times.
//
// VSOP87D is read from the npm package astronomia 4.3.0 (MIT licence,
// data/vsop87D{earth,venus,mars}.js); the almanac's own term rows (Bretagnon
// and Simon, Planetary Programs and Tables, 1986) from the reference tables of
// SOURCE_DIR (default ../shared/data beside the repository). A VSOP87D term
// A cos(B + C tau) of the series of tau^0 (tau in Julian millennia) is a
// further term when
//   - A is 5e-7 rad (or au) or more (0.1"),
//   - its period is shorter than 2000 years: the theory's longer terms stand,
//     over its six thousand years, for what the book's own long-period terms
//     and mean motions fit, and
//   - no row of the book's series, nor one of the theory's polynomial-
//     amplitude terms, runs at its frequency (within 1e-4 of it).
// It is written in the form of the series it joins: for the Sun, l (or r)
// 1e-7 units, alpha rad, nu rad per Julian century, the longitude term as
// l sin(nu T + alpha) (the Sun's geometric longitude is the Earth's plus 180
// degrees); for Venus and Mars, a 1e-7 units, phi rad, nu rad per 10,000
// Julian years, longitude and latitude as a sin(nu U + phi), radius as
// a cos(nu U + phi). The Sun keeps its latitude zero.
//
// Usage, in this folder after npm ci:  node make_further_planet_terms.mjs [SOURCE_DIR]

import fs from 'node:fs';
import path from 'node:path';

import earth from 'astronomia/data/vsop87Dearth';
import mars from 'astronomia/data/vsop87Dmars';
import venus from 'astronomia/data/vsop87Dvenus';

import { failure, repo, writeGeneratedPair } from './generated_sources.mjs';

const fail = failure('make_further_planet_terms.mjs');
const sourceDir = process.argv[2] ?? path.join(repo, '..', 'shared', 'data');

const THRESHOLD = 5e-7;
const SHORTEST_LONG_PERIOD_YEARS = 2000;
// rad per 10,000 Julian years: 0.25 rad a century, a turn of phase in 25
// centuries, so that two terms this close cannot be told apart within four.
const SAME_FREQUENCY = 25;

// The frequencies (rad per 10,000 Julian years) of the polynomial-amplitude
// terms of the theories of Venus and Mars (V11, V25, V36, V44, V54, V64;
// M10, M25, M40, M50, M63, M77), the mean motions (V2, M2) and the
// corrections delta lambda of the geocentric place.
const POLYNOMIAL_TERMS = {
  Venus: { L: [102135.2937764, 102132.84648, 204267.313, 39302.097, 78604.19, 117906.29],
    B: [204266.568, 306400.49], R: [102132.84695, 204265.69] },
  Mars: { L: [33408.5620646, 33405.348759, 29424.634, 58849.27, 33405.34],
    B: [33407.21879, 66812.5668, 100217.928], R: [33405.34956, 66810.6991] },
};

function csvRows(file) {
  const text = fs.readFileSync(path.join(sourceDir, file), 'utf8');
  return text.split('\n').filter((l) => l && !l.startsWith('#')).map((l) => l.split(','));
}

// The frequencies of the book's rows, rad per 10,000 Julian years.
function bookFrequencies(name) {
  if (name === 'Sun') {
    const rows = csvRows('sun_bretagnon_simon_50.csv');
    if (rows.length !== 50) fail('the Sun series has not 50 rows');
    const nu = rows.map((r) => Number(r[4]) * 100);
    return { L: nu, R: nu };
  }
  const rows = csvRows(`planet_bretagnon_simon_${name.toLowerCase()}.csv`);
  const out = {};
  for (const series of ['L', 'B', 'R']) {
    out[series] = rows.filter((r) => r[0] === series).map((r) => Number(r[4]))
      .concat(POLYNOMIAL_TERMS[name][series]);
  }
  return out;
}

function furtherTerms(name, vsop, seriesNames) {
  const book = bookFrequencies(name);
  const out = {};
  for (const series of seriesNames) {
    out[series] = [];
    for (const [A, B, C] of vsop[series][0]) {
      const nu = C * 10;  // per 10,000 years
      const periodYears = (2 * Math.PI * 1000) / Math.abs(C);
      if (A < THRESHOLD || periodYears >= SHORTEST_LONG_PERIOD_YEARS) continue;
      if (book[series].some((f) => Math.abs(Math.abs(f) - nu) <= SAME_FREQUENCY)) continue;
      out[series].push({ a: A * 1e7, phase: series === 'R' ? B : B + Math.PI / 2, nu });
    }
  }
  return out;
}

const sun = furtherTerms('Sun', earth, ['L', 'R']);
const planets = { Venus: furtherTerms('Venus', venus, ['L', 'B', 'R']),
  Mars: furtherTerms('Mars', mars, ['L', 'B', 'R']) };
const number = (x) => String(Number(x.toPrecision(12)));

const sunRows = sun.L.map((t) => `    {${number(t.a)}, 0, ${number(t.phase)}, ${number(t.nu / 100)}},`)
  .concat(sun.R.map((t) => `    {0, ${number(t.a)}, ${number(t.phase)}, ${number(t.nu / 100)}},`));
const blocks = [`const std::array<SunTerm, ${sunRows.length}> kSunFurtherTerms = {{\n${sunRows.join('\n')}\n}};`];
const declarations = [`extern const std::array<SunTerm, ${sunRows.length}> kSunFurtherTerms;`];
for (const [name, t] of Object.entries(planets)) {
  const type = `FurtherPlanetTerms<${t.L.length}, ${t.B.length}, ${t.R.length}>`;
  const rows = (list) => list.map((x) => `        {${number(x.a)}, ${number(x.phase)}, ${number(x.nu)}},`).join('\n');
  blocks.push(`const ${type} k${name}FurtherTerms = {\n    {{\n${rows(t.L)}\n    }},\n    {{\n${rows(t.B)}\n    }},\n    {{\n${rows(t.R)}\n    }},\n};`);
  declarations.push(`extern const ${type} k${name}FurtherTerms;`);
}

const written = writeGeneratedPair('make_further_planet_terms.mjs', 'FurtherPlanetTerms',
  ['<array>', '<cstddef>', '', '"starup/AlmanacDataRows.h"'].filter(Boolean), `// The terms of VSOP87D (Bretagnon and Francou 1988) of 0.1" (5e-7 rad or au)
// or more and periods under 2000 years that the series of the Sun, Venus and
// Mars lack, in the form of the rows they join (AlmanacDataRows.h): for the
// Sun, rows of l or r; for Venus and Mars, the further rows of the
// heliocentric longitude, latitude and radius vector.
template <std::size_t LongitudeTerms, std::size_t LatitudeTerms, std::size_t RadiusTerms>
struct FurtherPlanetTerms {
  std::array<PlanetTerm, LongitudeTerms> longitude;
  std::array<PlanetTerm, LatitudeTerms> latitude;
  std::array<PlanetTerm, RadiusTerms> radius;
};

${declarations.join('\n')}
`, blocks.join('\n\n'));
console.log(`wrote the Sun ${sun.L.length} + ${sun.R.length}, ` +
  Object.entries(planets).map(([n, t]) => `${n} ${t.L.length} + ${t.B.length} + ${t.R.length}`).join(', ') +
  ` further terms to ${written}`);
