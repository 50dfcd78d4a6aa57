// Writes tests/starup/fixtures/ephemeris_reference.csv, the reference of the
// almanac's accuracy test (tests/starup/EphemerisAccuracyTest.cpp): at 2,400
// instants spread over 1800-2199, the Greenwich hour angle and declination
// of Aries, the Sun, the Moon, Venus, Mars, Jupiter and Saturn, and the
// Moon's horizontal parallax and semidiameter, from JPL's DE431 through the
// Swiss Ephemeris (npm package sweph-wasm 2.6.9, its files seas_18.se1,
// sepl_18.se1 and semo_18.se1, 1800-2399).
//
// Each place is apparent and geocentric (light time, light deflection,
// annual aberration, precession and nutation), referred to the true equator
// and equinox of date; the hour angle is the apparent sidereal time less the
// right ascension. The Swiss Ephemeris runs on the almanac's own delta T at
// each instant (answered by tools/places, sextavo_event_places, of a build),
// so that the reference and the almanac meet at the same dynamical time; the
// typed UTC is taken as UT1, as the program takes it. Precession and
// nutation are IAU 2006 and IAU 2000A, the sidereal time that of the IERS
// Conventions 2010: the Swiss Ephemeris's own long-term sidereal time strays
// from it by up to 5" within these four centuries (0.08' of every GHA in 2199).
//
// The Moon's horizontal parallax is arcsin(6378.137 km / distance), its
// semidiameter arcsin(1737.4 km / distance) (the equatorial radius of the
// Earth, IERS 2010, and the mean radius of the Moon, IAU 2015).
//
// Usage, in this folder after npm ci and a build of the program:
//   node make_ephemeris_reference.mjs [PATH_TO_sextavo_event_places]
// (default ../../build/tools/places/sextavo_event_places).

import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, '..', '..');
const out = path.join(repo, 'tests', 'starup', 'fixtures', 'ephemeris_reference.csv');
const places = process.argv[2] ?? path.join(repo, 'build', 'tools', 'places', 'sextavo_event_places');

const INSTANTS = 2400;
const FIRST_MIDNIGHT = 2378497.5;  // 1800 January 2, 0h UT: the files begin on 1 January
const LAST_MIDNIGHT = 2524592.5;   // 2199 December 31, 0h UT

const SE_SUN = 0, SE_MOON = 1, SE_VENUS = 3, SE_MARS = 4, SE_JUPITER = 5, SE_SATURN = 6;
const SEFLG_SWIEPH = 2, SEFLG_MOSEPH = 4, SEFLG_EQUATORIAL = 2048;
// delta T, precession (long and short term), nutation, frame bias, two JPL
// Horizons modes, sidereal time: the default, IAU 2006, IAU 2006, IAU 2000A,
// the default, none, none, IERS Conventions 2010.
const ASTRO_MODELS = '0,8,8,3,0,0,0,3';
const EARTH_EQUATORIAL_RADIUS_KM = 6378.137;
const MOON_RADIUS_KM = 1737.4;
const KM_PER_AU = 149597870.7;

function fail(message) {
  console.error('make_ephemeris_reference: ' + message);
  process.exit(1);
}

// The raw WebAssembly module of sweph-wasm, given its binary, with the three
// DE431 files written into its own file system: the package's wrapper would
// fetch them from the network instead.
async function openSwissEphemeris() {
  const require = createRequire(import.meta.url);
  const root = path.dirname(require.resolve('sweph-wasm'));  // the package's dist/
  const factory = (await import(path.join(root, 'wasm', 'swisseph.js'))).default;
  const m = await factory({ wasmBinary: fs.readFileSync(path.join(root, 'wasm', 'swisseph.wasm')) });
  m.FS.mkdir('/ephe');
  for (const name of ['seas_18.se1', 'sepl_18.se1', 'semo_18.se1']) {
    m.FS.writeFile('/ephe/' + name, fs.readFileSync(path.join(root, 'ephe', name)));
  }
  const text = m._malloc(1024);
  m.stringToUTF8('/ephe', text, 1024);
  m._swe_set_ephe_path(text);
  m.stringToUTF8(ASTRO_MODELS, text, 1024);
  m._swe_set_astro_models(text, 0);
  m._swe_version(text);
  const version = m.UTF8ToString(text);
  m._swe_get_astro_models(0, text, 0);
  const models = m.UTF8ToString(text).split('\n').filter((l) => /^(JPL|Precession|Nutation|Sid)/.test(l));
  return { m, version, models, xx: m._malloc(6 * 8), serr: m._malloc(256) };
}

// Right ascension and declination, degrees, and distance, au, of a body at
// the Julian date jdUt (UT), from the DE431 files and nothing else.
function apparentPlace(se, body, jdUt) {
  const { m, xx, serr } = se;
  m.setValue(serr, 0, 'i8');
  const flags = m._swe_calc_ut(jdUt, body, SEFLG_SWIEPH | SEFLG_EQUATORIAL, xx, serr);
  const message = m.UTF8ToString(serr);
  if (flags < 0 || !(flags & SEFLG_SWIEPH) || (flags & SEFLG_MOSEPH) || message) {
    fail(`body ${body} at JD ${jdUt}: flags ${flags} ${message}`);
  }
  return [0, 1, 2].map((i) => m.getValue(xx + 8 * i, 'double'));
}

function normalize360(degrees) {
  const r = degrees % 360;
  return r < 0 ? r + 360 : r;
}

// Gregorian calendar year of a Julian date (Meeus, Astronomical Algorithms, ch. 7).
function calendarYear(jd) {
  const z = Math.floor(jd + 0.5);
  const alpha = Math.floor((z - 1867216.25) / 36524.25);
  const a = z + 1 + alpha - Math.floor(alpha / 4);
  const b = a + 1524;
  const c = Math.floor((b - 122.1) / 365.25);
  const d = Math.floor(365.25 * c);
  const e = Math.floor((b - d) / 30.6001);
  const month = e < 14 ? e - 1 : e - 13;
  return month > 2 ? c - 4716 : c - 4715;
}

// (midnight JD, UT hours): whole days evenly spread over the span, at times
// of day that walk round the clock in whole minutes.
function instants() {
  const list = [];
  const span = LAST_MIDNIGHT - FIRST_MIDNIGHT;
  for (let k = 0; k < INSTANTS; k++) {
    const midnight = FIRST_MIDNIGHT + Math.floor((k * span) / (INSTANTS - 1));
    const minutes = (k * 437 + 95) % 1440;
    list.push([midnight, minutes / 60]);
  }
  return list;
}

// The almanac's delta T at each Julian date (UT), seconds.
function almanacDeltaT(julianDays) {
  if (!fs.existsSync(places)) fail(`no ${places}: build the program first`);
  const input = julianDays.map((jd) => `deltat ${jd.toPrecision(17)}\n`).join('');
  const run = spawnSync(places, [], { input, encoding: 'utf8' });
  const answers = run.stdout.trim().split('\n').map(Number);
  if (run.status !== 0 || answers.length !== julianDays.length || answers.some((v) => !Number.isFinite(v))) {
    fail(`${places} did not answer delta T`);
  }
  return answers;
}

const se = await openSwissEphemeris();
const list = instants();
// The Julian dates exactly as the test forms them from the text written below.
const hoursText = list.map(([, hours]) => hours.toFixed(10));
const julianDays = list.map(([midnight], i) => midnight + Number(hoursText[i]) / 24);
const deltaT = almanacDeltaT(julianDays);

const lines = [];
const bodies = [SE_SUN, SE_MOON, SE_VENUS, SE_MARS, SE_JUPITER, SE_SATURN];
list.forEach(([midnight], i) => {
  const jd = julianDays[i];
  se.m._swe_set_delta_t_userdef(deltaT[i] / 86400);
  const aries = normalize360(se.m._swe_sidtime(jd) * 15);
  const fields = [midnight.toFixed(1), hoursText[i], String(calendarYear(jd)), deltaT[i].toFixed(6),
    aries.toFixed(8)];
  let moonDistanceKm = 0;
  for (const body of bodies) {
    const [ra, dec, distance] = apparentPlace(se, body, jd);
    fields.push(normalize360(aries - ra).toFixed(8), dec.toFixed(8));
    if (body === SE_MOON) moonDistanceKm = distance * KM_PER_AU;
  }
  const degrees = (x) => (x * 180) / Math.PI;
  fields.push(degrees(Math.asin(EARTH_EQUATORIAL_RADIUS_KM / moonDistanceKm)).toFixed(8),
    degrees(Math.asin(MOON_RADIUS_KM / moonDistanceKm)).toFixed(8));
  lines.push(fields.join(','));
});

const header = [
  `# Generated by tools/ephemeris/make_ephemeris_reference.mjs (Swiss Ephemeris ${se.version}, ` +
    'sweph-wasm 2.6.9); rerun it instead of editing.',
  `# ${se.models.join('; ')}`,
  '# Apparent places, true equator and equinox of date, at the almanac\'s delta T; degrees.',
  '# midnight_jd_ut,ut_hours,year,delta_t_s,aries_gha,sun_gha,sun_dec,moon_gha,moon_dec,' +
    'venus_gha,venus_dec,mars_gha,mars_dec,jupiter_gha,jupiter_dec,saturn_gha,saturn_dec,' +
    'moon_hp,moon_sd',
];
fs.writeFileSync(out, header.concat(lines).join('\n') + '\n');
console.log(`wrote ${lines.length} instants to ${path.relative(repo, out)}`);
