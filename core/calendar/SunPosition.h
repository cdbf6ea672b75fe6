#pragma once
// The Sun's apparent geocentric longitude from the VSOP87 Earth series as abridged in Meeus,
// "Astronomical Algorithms" (2nd ed.), chapters 22, 25 and 32, with nutation in longitude from the
// IAU 1980 series, aberration and the FK5 correction; and delta-T (TT - UT) from the polynomials
// of Espenak and Meeus up to 2011, then the long-term parabola blended in over a century, which is
// what the published Chinese almanac moments follow. Good to about a second of arc (seconds of
// time for a solar term; the published 2012-2016 moments to within 6 s).
namespace calendar::astro {

// Apparent longitude of the Sun in degrees, 0 <= result < 360, at a Julian Ephemeris Day (TT).
double SunApparentLongitude(double jde);
// TT - UT in seconds for a (fractional) year.
double DeltaTSeconds(double year);
// Julian Day (UT) at which the Sun's apparent longitude reaches `degrees`, searching near `guessJd`.
double SolarLongitudeMoment(double degrees, double guessJd);

}  // namespace calendar::astro
