#pragma once
// Number text of the generation files: integers plain, reals with a period, up to
// seven significant digits for single-precision values and fifteen for double ones,
// an exponent form ("1.5E-05") for very small or large values. Independent of the
// process locale.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvant {

// Appends a single-precision value (7 significant digits, no trailing zeros).
void AnexaSimples(std::string& saida, float valor);
// Appends a double-precision value (15 significant digits, no trailing zeros).
void AnexaDuplo(std::string& saida, double valor);
// Appends an integer.
void AnexaInteiro(std::string& saida, long long valor);

std::string TextoSimples(float valor);
std::string TextoDuplo(double valor);

// Reads one number field: optional blanks around it, an optional sign, digits with an
// optional period (".5" accepted) and an optional exponent. The whole field must be
// the number.
std::optional<double> LeCampoNumerico(std::string_view campo);

// The value a reader gets back from the text written for a value: what a step that
// read its input file would see. The text is parsed as a double.
double ViaTextoSimples(float valor);
double ViaTextoDuplo(double valor);

// Append a value as AnexaSimples / AnexaDuplo do and return what ViaTextoSimples /
// ViaTextoDuplo give for it, from the digits just written: the number is formatted once.
double AnexaSimplesLido(std::string& saida, float valor);
double AnexaDuploLido(std::string& saida, double valor);

// A real in the header form: rounded to two decimals, period, no trailing zeros,
// no leading blank ("-30.05", "-8.1", "0").
std::string TextoDuasCasas(double valor);

// Nearest integer (halves to even), limited to the 16-bit range.
int16_t ArredondaInt16(double valor);

}  // namespace quorvant
