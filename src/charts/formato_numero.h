#pragma once
// Number texts of the charts, in Brazilian Portuguese conventions (decimal comma).
#include <string>

namespace quorvant {

// General format: as many digits as needed up to 15 significant ones, no grouping,
// decimal comma; very large or small magnitudes in exponent form ("1E+16").
std::string FormataGeral(double valor);

// General format of a single-precision value (up to 7 significant digits).
std::string FormataGeralSimples(float valor);

// Time of day of a day number as "h:m:s" without leading zeros (0.25 gives "6:0:0").
std::string FormataHoraDoDia(double dias);

}  // namespace quorvant
