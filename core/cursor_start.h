#pragma once

#include <optional>

// The pixel column where a cursor that does not stand yet is put: where it was asked for (the
// keyboard's point, or the middle of the view), unless the other cursor stands so near that one
// would hide the other; then a quarter of the plotting area away from it, on the side with room.
double CursorStartPixel(double wanted, std::optional<double> other, double left, double right);
