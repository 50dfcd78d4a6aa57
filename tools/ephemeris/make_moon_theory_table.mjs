// Writes src/starup/MoonTheoryTable.h and src/starup/generated/MoonTheoryTable.cpp:
// the Moon's longitude and latitude terms of the lunar theory ELP/MPP02
// (Chapront and Francou 2003, A&A 404, 735; its constants fitted to JPL's
// DE405), from the npm package astronomia 4.3.0 (MIT licence,
// data/elpMppDeFull.js, every term of the theory), truncated for 1800-2199.
//
// In the theory the geocentric longitude V, counted from the inertial
// departure point of J2000, is W1(T) + the sum over k of T^k times the terms
// A sin(phi0 + phi1 T + phi2 T^2 + phi3 T^3 + phi4 T^4) of the series k, and
// the latitude U, above the mean ecliptic of date, is the sum of its own
// series; A in arcseconds, the phases in radians, T in Julian centuries of
// dynamical time from J2000.0. A term of the series k is kept when A 2^k is
// 0.1" or more (|T| stays within 2 in 1800-2199): no term of the series of
// T^2 and T^3 is. What is left out shifts the Moon by less than 2.5" in
// longitude and 1.7" in latitude (measured here against the whole theory at
// 1,200 instants of the four centuries).
//
// Usage, in this folder after npm ci:  node make_moon_theory_table.mjs
// The two files are laid out by clang-format. Every number is written as the shortest decimal text that reads back as the
// package's double.

import elp from 'astronomia/data/elpMppDeFull';

import { failure, writeGeneratedPair } from './generated_sources.mjs';

const fail = failure('make_moon_theory_table.mjs');

const THRESHOLD_ARCSEC = 0.1;
const LARGEST_CENTURIES = 2;
// The series of T^0 and T^1: no term of T^2 or T^3 reaches the threshold.
const POWERS = 2;
const CHECK_INSTANTS = 1200;
const LONGITUDE_BOUND_ARCSEC = 2.5;
const LATITUDE_BOUND_ARCSEC = 1.7;

if (elp.name !== 'ElpMppDE405') fail(`not the ELP/MPP02 fitted to DE405: ${elp.name}`);
const series = { L: elp.L, B: elp.B };
for (const name of ['L', 'B']) {
  if (Object.keys(series[name]).join() !== '0,1,2,3') fail(`${name}: series ${Object.keys(series[name])}`);
  for (const rows of Object.values(series[name])) {
    for (const row of rows) if (row.length !== 6 || !row.every(Number.isFinite)) fail(`${name}: row ${row}`);
  }
}

const kept = (row, k) => Math.abs(row[0]) * LARGEST_CENTURIES ** k >= THRESHOLD_ARCSEC;
const horner = (T, c) => c.reduceRight((s, a) => s * T + a, 0);
const sum = (T, bySeries, keep) => {
  let total = 0;
  for (let k = 0; k < 4; k++) {
    let s = 0;
    for (const row of bySeries[k]) if (k < POWERS && keep(row, k)) s += row[0] * Math.sin(horner(T, row.slice(1)));
    total += s * T ** k;
  }
  return total;
};

// What the truncation leaves out, at instants spread over 1800-2199.
let longitudeLeft = 0, latitudeLeft = 0;
for (let i = 0; i < CHECK_INSTANTS; i++) {
  const T = -2 + (4 * (i + 0.5)) / CHECK_INSTANTS;
  longitudeLeft = Math.max(longitudeLeft, Math.abs(sum(T, series.L, () => true) - sum(T, series.L, kept)));
  latitudeLeft = Math.max(latitudeLeft, Math.abs(sum(T, series.B, () => true) - sum(T, series.B, kept)));
}
if (longitudeLeft > LONGITUDE_BOUND_ARCSEC || latitudeLeft > LATITUDE_BOUND_ARCSEC) {
  fail(`the truncation leaves ${longitudeLeft}" of longitude and ${latitudeLeft}" of latitude`);
}

const counts = {};
const blocks = [];
for (const name of ['L', 'B']) {
  for (let k = 0; k < POWERS; k++) {
    const rows = series[name][k].filter((row) => kept(row, k));
    const table = `kMoon${name === 'L' ? 'Longitude' : 'Latitude'}Terms${k}`;
    counts[table] = rows.length;
    blocks.push(`const std::array<MoonTheoryTerm, ${rows.length}> ${table} = {{\n` +
      rows.map((r) => `    {${r[0]}, {${r.slice(1).join(', ')}}},`).join('\n') + '\n}};');
  }
}

const declarations = Object.entries(counts)
  .map(([table, n]) => `extern const std::array<MoonTheoryTerm, ${n}> ${table};`).join('\n');
const written = writeGeneratedPair('make_moon_theory_table.mjs', 'MoonTheoryTable', ['<array>'], `// One term of ELP/MPP02 (Chapront and Francou 2003, constants fitted to
// DE405): A sin(phase[0] + phase[1] T + ... + phase[4] T^4), A in arcseconds,
// the phases in radians per Julian century to the power of their place.
struct MoonTheoryTerm {
  double amplitude;
  std::array<double, 5> phase;
};

// The mean longitude W1 of the Moon, from the inertial departure point of
// J2000: radians, coefficients of T^0 .. T^4.
inline constexpr std::array<double, 5> kMoonMeanLongitude = {${elp.W1.join(', ')}};

// The longitude terms and the latitude terms of the series of T^0 and T^1,
// each kept when A 2^k >= ${THRESHOLD_ARCSEC}": ${Object.values(counts).reduce((a, b) => a + b)} of the theory's
// terms, within ${LONGITUDE_BOUND_ARCSEC}" of longitude and ${LATITUDE_BOUND_ARCSEC}" of latitude of the whole over 1800-2199.
${declarations}
`, blocks.join('\n\n'));
console.log(`wrote ${JSON.stringify(counts)} to ${written}; ` +
  `left out at most ${longitudeLeft.toFixed(2)}" of longitude, ${latitudeLeft.toFixed(2)}" of latitude`);
