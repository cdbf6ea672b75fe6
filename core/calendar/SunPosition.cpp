/*
 * Computes the Sun's apparent longitude from the abridged VSOP87 Earth series, with nutation,
 * aberration and the FK5 correction added. It also finds the Julian Day at which that longitude
 * reaches a given value. SolarLongitudeMoment keeps its estimate in UT and, on each step, moves it
 * to TT with DeltaTSeconds before calling SunApparentLongitude. It then corrects the estimate by a
 * Newton step. All tables are constants, and no function keeps state between calls.
 */
#include "core/calendar/SunPosition.h"

#include <cmath>
#include <cstddef>

namespace calendar::astro {
namespace {

// tau is measured in Julian millennia from J2000.
struct Term {
  double a, b, c;  // a * cos(b + c * tau)
};

// Earth's heliocentric longitude, VSOP87 abridged (Meeus, appendix III), units of 1e-8 rad.
constexpr Term kL0[] = {
    {175347046, 0, 0},           {3341656, 4.6692568, 6283.07585},
    {34894, 4.6261, 12566.1517}, {3497, 2.7441, 5753.3849},
    {3418, 2.8289, 3.5231},      {3136, 3.6277, 77713.7715},
    {2676, 4.4181, 7860.4194},   {2343, 6.1352, 3930.2097},
    {1324, 0.7425, 11506.7698},  {1273, 2.0371, 529.691},
    {1199, 1.1096, 1577.3435},   {990, 5.233, 5884.927},
    {902, 2.045, 26.298},        {857, 3.508, 398.149},
    {780, 1.179, 5223.694},      {753, 2.533, 5507.553},
    {505, 4.583, 18849.228},     {492, 4.205, 775.523},
    {357, 2.92, 0.067},          {317, 5.849, 11790.629},
    {284, 1.899, 796.298},       {271, 0.315, 10977.079},
    {243, 0.345, 5486.778},      {206, 4.806, 2544.314},
    {205, 1.869, 5573.143},      {202, 2.458, 6069.777},
    {156, 0.833, 213.299},       {132, 3.411, 2942.463},
    {126, 1.083, 20.775},        {115, 0.645, 0.98},
    {103, 0.636, 4694.003},      {102, 0.976, 15720.839},
    {102, 4.267, 7.114},         {99, 6.21, 2146.17},
    {98, 0.68, 155.42},          {86, 5.98, 161000.69},
    {85, 1.3, 6275.96},          {85, 3.67, 71430.7},
    {80, 1.81, 17260.15},        {79, 3.04, 12036.46},
    {75, 1.76, 5088.63},         {74, 3.5, 3154.69},
    {74, 4.68, 801.82},          {70, 0.83, 9437.76},
    {62, 3.98, 8827.39},         {61, 1.82, 7084.9},
    {57, 2.78, 6286.6},          {56, 4.39, 14143.5},
    {56, 3.47, 6279.55},         {52, 0.19, 12139.55},
    {52, 1.33, 1748.02},         {51, 0.28, 5856.48},
    {49, 0.49, 1194.45},         {41, 5.37, 8429.24},
    {41, 2.4, 19651.05},         {39, 6.17, 10447.39},
    {37, 6.04, 10213.29},        {37, 2.57, 1059.38},
    {36, 1.71, 2352.87},         {36, 1.78, 6812.77},
    {33, 0.59, 17789.85},        {30, 0.44, 83996.85},
    {30, 2.74, 1349.87},         {25, 3.16, 4690.48},
};
// Multiplied by tau once; the series kLi enters the longitude times tau^i, and the sum in units of
// 1e-8 gives radians.
constexpr Term kL1[] = {
    {628331966747, 0, 0},       {206059, 2.678235, 6283.07585},
    {4303, 2.6351, 12566.1517}, {425, 1.59, 3.523},
    {119, 5.796, 26.298},       {109, 2.966, 1577.344},
    {93, 2.59, 18849.23},       {72, 1.14, 529.69},
    {68, 1.87, 398.15},         {67, 4.41, 5507.55},
    {59, 2.89, 5223.69},        {56, 2.17, 155.42},
    {45, 0.4, 796.3},           {36, 0.47, 775.52},
    {29, 2.65, 7.11},           {21, 5.34, 0.98},
    {19, 1.85, 5486.78},        {19, 4.97, 213.3},
    {17, 2.99, 6275.96},        {16, 0.03, 2544.31},
    {16, 1.43, 2146.17},        {15, 1.21, 10977.08},
    {12, 2.83, 1748.02},        {12, 3.26, 5088.63},
    {12, 5.27, 1194.45},        {12, 2.08, 4694.0},
    {11, 0.77, 553.57},         {10, 1.3, 6286.6},
    {10, 4.24, 1349.87},        {9, 2.7, 242.73},
    {9, 5.64, 951.72},          {8, 5.3, 2352.87},
    {6, 2.65, 9437.76},         {6, 4.67, 4690.48},
};
// Multiplied by tau squared.
constexpr Term kL2[] = {
    {52919, 0, 0},     {8720, 1.0721, 6283.0758}, {309, 0.867, 12566.152}, {27, 0.05, 3.52},
    {16, 5.19, 26.3},  {16, 3.68, 155.42},        {10, 0.76, 18849.23},    {9, 2.06, 77713.77},
    {7, 0.83, 775.52}, {5, 4.66, 1577.34},        {4, 1.03, 7.11},         {4, 3.44, 5573.14},
    {3, 5.14, 796.3},  {3, 6.05, 5507.55},        {3, 1.19, 242.73},       {3, 6.12, 529.69},
    {3, 0.31, 398.15}, {3, 2.28, 553.57},         {2, 4.38, 5223.69},      {2, 3.75, 0.98},
};
// Multiplied by tau cubed; unlike the other series, its constant term is not the first entry.
constexpr Term kL3[] = {
    {289, 5.844, 6283.076}, {35, 0, 0},         {17, 5.49, 12566.15}, {3, 5.2, 155.42},
    {1, 4.72, 3.52},        {1, 5.3, 18849.23}, {1, 5.97, 242.73},
};
// Multiplied by tau to the fourth power.
constexpr Term kL4[] = {{114, 3.142, 0}, {8, 4.13, 6283.08}, {1, 3.84, 12566.15}};
// Multiplied by tau to the fifth power; only its constant term remains.
constexpr Term kL5[] = {{1, 3.14, 0}};

// Radius vector, leading terms only: the aberration needs R to about 1e-5 AU.
constexpr Term kR0[] = {
    {100013989, 0, 0},          {1670700, 3.0984635, 6283.07585}, {13956, 3.05525, 12566.1517},
    {3084, 5.1985, 77713.7715}, {1628, 1.1739, 5753.3849},        {1576, 2.8469, 7860.4194}};
// Radius terms multiplied by tau, in units of 1e-8 AU like kR0.
constexpr Term kR1[] = {{103019, 1.10749, 6283.07585}, {1721, 1.0644, 12566.1517}};
// Multiplied by tau squared.
constexpr Term kR2[] = {{4359, 5.7846, 6283.0758}};

// Nutation in longitude (IAU 1980, Meeus table 22.A): multiples of D, M, M', F, Omega and the
// coefficient (a + b * T) in units of 0.0001".
struct NutationTerm {
  // Small integer multiples of the five fundamental arguments, from -2 to 3 in this table.
  signed char d, m, mp, f, om;
  // a is the constant part and b the rate per Julian century T.
  double a, b;
};
// Every row is summed, so the order of rows does not change the result.
constexpr NutationTerm kNutation[] = {
    {0, 0, 0, 0, 1, -171996, -174.2},
    {-2, 0, 0, 2, 2, -13187, -1.6},
    {0, 0, 0, 2, 2, -2274, -0.2},
    {0, 0, 0, 0, 2, 2062, 0.2},
    {0, 1, 0, 0, 0, 1426, -3.4},
    {0, 0, 1, 0, 0, 712, 0.1},
    {-2, 1, 0, 2, 2, -517, 1.2},
    {0, 0, 0, 2, 1, -386, -0.4},
    {0, 0, 1, 2, 2, -301, 0},
    {-2, -1, 0, 2, 2, 217, -0.5},
    {-2, 0, 1, 0, 0, -158, 0},
    {-2, 0, 0, 2, 1, 129, 0.1},
    {0, 0, -1, 2, 2, 123, 0},
    {2, 0, 0, 0, 0, 63, 0},
    {0, 0, 1, 0, 1, 63, 0.1},
    {2, 0, -1, 2, 2, -59, 0},
    {0, 0, -1, 0, 1, -58, -0.1},
    {0, 0, 1, 2, 1, -51, 0},
    {-2, 0, 2, 0, 0, 48, 0},
    {0, 0, -2, 2, 1, 46, 0},
    {2, 0, 0, 2, 2, -38, 0},
    {0, 0, 2, 2, 2, -31, 0},
    {0, 0, 2, 0, 0, 29, 0},
    {-2, 0, 1, 2, 2, 29, 0},
    {0, 0, 0, 2, 0, 26, 0},
    {-2, 0, 0, 2, 0, -22, 0},
    {0, 0, -1, 2, 1, 21, 0},
    {0, 2, 0, 0, 0, 17, -0.1},
    {2, 0, -1, 0, 1, 16, 0},
    {-2, 2, 0, 2, 2, -16, 0.1},
    {0, 1, 0, 0, 1, -15, 0},
    {-2, 0, 1, 0, 1, -13, 0},
    {0, -1, 0, 0, 1, -12, 0},
    {0, 0, 2, -2, 0, 11, 0},
    {2, 0, -1, 2, 1, -10, 0},
    {2, 0, 1, 2, 2, -8, 0},
    {0, 1, 0, 2, 2, 7, 0},
    {-2, 1, 1, 0, 0, -7, 0},
    {0, -1, 0, 2, 2, -7, 0},
    {2, 0, 0, 2, 1, -7, 0},
    {2, 0, 1, 0, 0, 6, 0},
    {-2, 0, 2, 2, 2, 6, 0},
    {-2, 0, 1, 2, 1, 6, 0},
    {2, 0, -2, 0, 1, -6, 0},
    {2, 0, 0, 0, 1, -6, 0},
    {0, -1, 1, 0, 0, 5, 0},
    {-2, -1, 0, 2, 1, -5, 0},
    {-2, 0, 0, 0, 1, -5, 0},
    {0, 0, 2, 2, 1, -5, 0},
    {-2, 0, 2, 0, 1, 4, 0},
    {-2, 1, 0, 2, 1, 4, 0},
    {0, 0, 1, -2, 0, 4, 0},
    {-1, 0, 1, 0, 0, -4, 0},
    {-2, 1, 0, 0, 0, -4, 0},
    {1, 0, 0, 0, 0, -4, 0},
    {0, 0, 1, 2, 0, 3, 0},
    {0, 0, -2, 2, 2, -3, 0},
    {-1, -1, 1, 0, 0, -3, 0},
    {0, 1, 1, 0, 0, -3, 0},
    {0, -1, 1, 2, 2, -3, 0},
    {2, -1, -1, 2, 2, -3, 0},
    {0, 0, 3, 2, 2, -3, 0},
    {2, -1, 0, 2, 2, -3, 0},
};

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegToRad = kPi / 180.0;
constexpr double kJ2000 = 2451545.0;

// The size is taken from the array type, so entries added to a table are summed without further
// changes.
template <size_t N>
double Series(const Term (&terms)[N], double tau) {
  double sum = 0;
  for (const Term& t : terms) sum += t.a * std::cos(t.b + t.c * tau);
  return sum;
}

// std::fmod keeps the sign of its input, so -30 stays -30 and is raised to 330 here.
double Normalize(double degrees) {
  double r = std::fmod(degrees, 360.0);
  return r < 0 ? r + 360.0 : r;
}

// Nutation in longitude, degrees.
double NutationInLongitude(double T) {
  // The arguments D, M, M', F and Omega in degrees, as polynomials in Julian centuries. They are
  // normalized so that the sines below receive small angles.
  const double D = Normalize(297.85036 + 445267.111480 * T - 0.0019142 * T * T + T * T * T / 189474);
  const double M = Normalize(357.52772 + 35999.050340 * T - 0.0001603 * T * T - T * T * T / 300000);
  const double Mp = Normalize(134.96298 + 477198.867398 * T + 0.0086972 * T * T + T * T * T / 56250);
  const double F = Normalize(93.27191 + 483202.017538 * T - 0.0036825 * T * T + T * T * T / 327270);
  const double Om = Normalize(125.04452 - 1934.136261 * T + 0.0020708 * T * T + T * T * T / 450000);
  double sum = 0;
  for (const NutationTerm& n : kNutation) {
    const double arg = n.d * D + n.m * M + n.mp * Mp + n.f * F + n.om * Om;
    sum += (n.a + n.b * T) * std::sin(arg * kDegToRad);
  }
  // The sum is in units of 0.0001"; it is scaled to arcseconds and then to degrees.
  return sum * 0.0001 / 3600.0;
}

}  // namespace

double SunApparentLongitude(double jde) {
  // Julian millennia from J2000.0, the argument of the VSOP87 series.
  const double tau = (jde - kJ2000) / 365250.0;
  // The powers of tau are applied in nested form (L0 + tau * (L1 + tau * (…))), so no power is
  // computed on its own.
  const double L =
      (Series(kL0, tau) +
       tau * (Series(kL1, tau) +
              tau * (Series(kL2, tau) +
                     tau * (Series(kL3, tau) + tau * (Series(kL4, tau) + tau * Series(kL5, tau)))))) /
      1e8;
  // Earth-Sun distance in AU, used only by the aberration term.
  const double R = (Series(kR0, tau) + tau * (Series(kR1, tau) + tau * Series(kR2, tau))) / 1e8;
  // Julian centuries, the unit of the nutation polynomials.
  const double T = tau * 10.0;
  // Geocentric longitude, then FK5 frame (-0.09033"), nutation and aberration.
  double theta = L / kDegToRad + 180.0;
  theta += -0.09033 / 3600.0;
  theta += NutationInLongitude(T);
  // Aberration shrinks as the distance grows, so it is divided by R.
  theta += -20.4898 / 3600.0 / R;
  return Normalize(theta);
}

namespace {

// Delta-T from the polynomials of Espenak and Meeus, which follow the observed values closely
// up to 2011.
double FittedDeltaT(double y) {
  // The ranges are tested from the latest down, so the first test that holds chooses the
  // polynomial. DeltaTSeconds calls this only for 1800 to 2011, so this first branch covers only
  // 2005-2011.
  if (y >= 2005) {
    const double t = y - 2000;
    return 62.92 + 0.32217 * t + 0.005589 * t * t;
  }
  if (y >= 1986) {
    const double t = y - 2000;
    return 63.86 + t * (0.3345 + t * (-0.060374 + t * (0.0017275 + t * (0.000651814 + t * 0.00002373599))));
  }
  if (y >= 1961) {
    const double t = y - 1975;
    return 45.45 + 1.067 * t - t * t / 260 - t * t * t / 718;
  }
  if (y >= 1941) {
    const double t = y - 1950;
    return 29.07 + 0.407 * t - t * t / 233 + t * t * t / 2547;
  }
  if (y >= 1920) {
    const double t = y - 1920;
    return 21.20 + t * (0.84493 + t * (-0.076100 + t * 0.0020936));
  }
  if (y >= 1900) {
    const double t = y - 1900;
    return -2.79 + t * (1.494119 + t * (-0.0598939 + t * (0.0061966 - t * 0.000197)));
  }
  if (y >= 1860) {
    const double t = y - 1860;
    return 7.62 + t * (0.5737 + t * (-0.251754 + t * (0.01680668 + t * (-0.0004473624 + t / 233174))));
  }
  const double t = y - 1800;
  return 13.72 +
         t * (-0.332447 +
              t * (0.0068612 +
                   t * (0.0041116 +
                        t * (-0.00037436 + t * (0.0000121272 + t * (-0.0000001699 + t * 0.000000000875))))));
}

// The long-term parabola used past the observed values (31 s per century squared from 1820).
double LongTermDeltaT(double y) {
  // Example: 2011 gives u = 1.91 and -20 + 31 * 3.6481 ≈ 93.09 s.
  const double u = (y - 1820) / 100;
  return -20 + 31 * u * u;
}

}  // namespace

// The result is continuous across the change of formula. At 2011 the blend gives
// FittedDeltaT(2011) ≈ 67.14 s, and from 2111 on it gives the parabola alone.
double DeltaTSeconds(double y) {
  // Past 2011 the published Chinese almanac moments use the long-term parabola, blended in over a
  // century from the last observed value; following it keeps the terms in step with the almanac
  // (the 2012-2016 moments to within seconds, 立春 2024 at 16:26:5x).
  constexpr double kLastObserved = 2011;
  if (y >= kLastObserved) {
    if (y >= kLastObserved + 100) return LongTermDeltaT(y);
    // The gap is about 93.09 - 67.14 ≈ 25.95 s. Its share falls linearly, so 2061 gives 160.05 -
    // 12.98 ≈ 147.07 s.
    const double gap = LongTermDeltaT(kLastObserved) - FittedDeltaT(kLastObserved);
    return LongTermDeltaT(y) - gap * (kLastObserved + 100 - y) / 100;
  }
  if (y >= 1800) return FittedDeltaT(y);
  // Years before 1800 fall outside all the fitted ranges and use the parabola.
  return LongTermDeltaT(y);
}

double SolarLongitudeMoment(double degrees, double guessJd) {
  // Newton steps on the mean motion (about 360 degrees per 365.2422 days); converges to well
  // under a millisecond in three or four steps.
  double jd = guessJd;
  for (int i = 0; i < 8; ++i) {
    // Approximate fractional year for delta-T only; jd itself stays in UT.
    const double year = 2000.0 + (jd - kJ2000) / 365.25;
    const double jde = jd + DeltaTSeconds(year) / 86400.0;
    double diff = degrees - SunApparentLongitude(jde);
    // Wraps the difference into -180 to 180, so the search works across 0 degrees. Example: target
    // 0 and longitude 359.9 give -359.9, then 180.1 after the fmod, then a step of +0.1 degree.
    diff = std::fmod(diff + 540.0, 360.0) - 180.0;
    const double step = diff * 365.2422 / 360.0;
    jd += step;
    // 1e-8 day is under a millisecond. After eight steps the last estimate is returned whether or
    // not it has converged.
    if (std::fabs(step) < 1e-8) break;
  }
  return jd;
}

}  // namespace calendar::astro
