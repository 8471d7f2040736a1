#include "current_source_model.h"

#include <cmath>

CurrentSourceWorking CurrentSourceCurves(CurrentSourceValues values, Series& current,
                                         Series& instability) {
  const double RoOhm = values.Ro * 1000;
  const double outputLimit = 10;
  double idealCurrent = values.Uo / RoOhm;
  // With no input the load range would be unbounded; a 1 uA current stands in for it.
  if (idealCurrent == 0) idealCurrent = 0.000001;
  const double Rmax = (outputLimit - values.Uo) / idealCurrent;
  const double Rmid = (1000 + Rmax) / 2;
  // The flat part shows the ideal current in whole microamperes, cut from the product formed in
  // extended precision: 0.0006 A as a double is 599.99999999999994... uA, shown as 599.
  const double flatMicroamperes = std::trunc(static_cast<long double>(idealCurrent) * 1'000'000);

  current.Clear();
  instability.Clear();

  for (double Rn = 1000; Rn <= 50'000; Rn += 100) {
    const double loadCurrent = values.Uo / Flagged((1 / values.K * (Rn / RoOhm + 1) + 1) * RoOhm);
    const double relativeLoadChange = std::fabs(Rn - 1000) / Rn;
    // At Rmid = 0 the ratio Ro / Rmid is infinite and the instability tends to 0 from either side.
    const double relativeCurrentChange =
        Rmid == 0 ? 0 : relativeLoadChange / Flagged((RoOhm / Rmid) * (1 + values.K) + 1);
    instability.AddXY(relativeLoadChange * 100, relativeCurrentChange * 100);
    current.AddXY(Rn * 0.001, Rn > Rmax ? loadCurrent * 1'000'000 : flatMicroamperes);
  }
  return {.I0 = idealCurrent, .Rmax = Rmax, .Rmid = Rmid, .flatMicroamperes = flatMicroamperes};
}
