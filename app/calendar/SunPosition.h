#pragma once
// The Sun's apparent geocentric longitude from the VSOP87 Earth series as abridged in Meeus,
// "Astronomical Algorithms" (2nd ed.), chapters 22, 25 and 32, with nutation in longitude from the
// IAU 1980 series, aberration and the FK5 correction; and delta-T (TT - UT) from the polynomials
// of Espenak and Meeus. Good to about one arcsecond (a few seconds of time for a solar term)
// over 1800-2200.
namespace calendar::astro {

// Apparent longitude of the Sun in degrees, 0 <= result < 360, at a Julian Ephemeris Day (TT).
double SunApparentLongitude(double jde);
// TT - UT in seconds for a (fractional) year.
double DeltaTSeconds(double year);
// Julian Day (UT) at which the Sun's apparent longitude reaches `degrees`, searching near `guessJd`.
double SolarLongitudeMoment(double degrees, double guessJd);

}  // namespace calendar::astro
