#pragma once
// Number texts of the result windows and of the export files. Independent of the
// process locale: the windows use the Brazilian decimal comma, the files a period.
#include <string>

namespace quorvant {

// Rounds to `casas` decimals (the exact value of the double, exact halves to the even
// neighbour) and drops trailing zeros and a bare decimal separator; -0 becomes 0.
// `zeroInicial` false drops the zero before the separator (0.47 gives ".47").
std::string DecimalSemZeros(double valor, int casas, char separador, bool zeroInicial);

// Export file form of a daily mean, "#0.00" then written plainly: 4.5, .26, 5, -.03.
std::string DuasCasasArquivo(double valor);

// Table form of a daily mean: 4,5 / 0,26 / 5.
std::string DuasCasasUsuario(double valor);

// "#0.0" with the decimal comma: at least one integer digit, exactly one decimal.
std::string UmaCasaUsuario(double valor);

}  // namespace quorvant
