#pragma once
// Decimal texts of numbers, independent of the process locale.
#include <string>

namespace quorvant {

// Fixed notation with `casas` decimals and a period; the exact value of the double is
// rounded, exact halves to the even neighbour; a negative zero loses its sign; a value
// that is not finite gives "0".
std::string TextoFixo(double valor, int casas);

// Rounds to `casas` decimals as TextoFixo, then drops trailing zeros and a bare decimal
// separator; -0 becomes 0. `zeroInicial` false drops the zero before the separator
// (0.47 gives ".47").
std::string DecimalSemZeros(double valor, int casas, char separador, bool zeroInicial);

}  // namespace quorvant
