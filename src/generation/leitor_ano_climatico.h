#pragma once
// Loading a climate-year file into the data set.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/resultado.h"
#include "generation/ano_climatico.h"

namespace quorvant {

// The first line of every failed load's message; the next line says what was wrong:
// the file, the record, the field and the rule.
inline constexpr const char* kMensagemErroLeitura =
    "Ocorreu um erro na hora da importação dos dados escolhidos. Pode ser que o arquivo escolhido não seja "
    "compatível com o Quorvant.";

// What a failed load's message says was wrong: the line after kMensagemErroLeitura's.
std::string DetalheFalhaLeitura(std::string_view mensagem);

// The largest file the loader reads: twenty years of records of at most 400 characters.
inline constexpr std::uintmax_t kMaxBytesAnoClimatico = std::uintmax_t{kMaxAnos} * kHorasPorAno * 400 + 4096;

// What a record's fields may hold: the ranges of the file's integer types where nothing
// tighter holds (the hour, which the loader replaces by the index, keeps its 8-bit
// range), physical ranges elsewhere. Irradiation in Wh/m² per hour, on the
// horizontal at most 2000 (the sun gives at most about 1415 outside the atmosphere);
// the surface columns are written as 16-bit integers. Temperatures in tenths of a
// degree, -100 to 100 °C.
struct FaixaCampo {
  const char* nome;  // as in the column line
  double minimo, maximo;
};
inline constexpr FaixaCampo kFaixasRegistro[16] = {
    {"Year", -32768, 32767}, {"Month", 1, 12},       {"Day", 1, 31},         {"Hour", 0, 255},
    {"ETRH", 0, 2000},       {"GLO", 0, 2000},       {"DIR", 0, 2000},       {"DIF", 0, 2000},
    {"TiltRad", 0, 32767},   {"Modif", 0, 1.01},     {"CosAng", -1, 1},      {"CosTz", -1, 1},
    {"Temp*10", -1000, 1000}, {"TiltDIR", 0, 32767}, {"TiltDIF", 0, 32767}, {"TiltAlb", 0, 32767}};

// "fora da faixa de 0 a 1.01"
std::string TextoForaDaFaixa(const FaixaCampo& faixa);

// Reads the header and the first 8760 records of `arquivo` (Latin-1, CR LF). Fields of
// the records are read as a stream: a line end separates fields like a comma. The
// header's six fields become the typed header: the year count a whole number from 1,
// the azimuth within ±360 and the tilt within ±180 degrees (kept unsigned), the
// latitude within ±90 and the longitude within ±180. Fails on a missing file, a
// folder, a file larger than kMaxBytesAnoClimatico, fewer than 8760 records, a
// malformed number, a value outside kFaixasRegistro (infinities and NaN included), a
// labelled header field shorter than its key or a header number out of its range.
Resultado<DadosAnoClimatico> ler_dados_veltar(const std::filesystem::path& arquivo);

// Year `ano` (1, 2, ...) of a multi-year file: the header and records
// (ano − 1)·8760 .. ano·8760 − 1, read exactly as ler_dados_veltar reads the first year
// (which is LeAnoClimatico with ano 1); the records before are read and dropped.
// `anosCompletos`, when given, receives how many complete years were found up to the
// one asked for (fewer than `ano` when the file ends before it).
Resultado<DadosAnoClimatico> LeAnoClimatico(const std::filesystem::path& arquivo, int ano,
                                            int* anosCompletos = nullptr);

// The same, from the file's contents.
Resultado<DadosAnoClimatico> LeAnoClimaticoDoTexto(std::string_view texto, int ano, int* anosCompletos = nullptr);

// Every year of a file: year k at index k − 1, each with the header. Fails when the
// file holds no complete year or anything but blanks follows the last complete year
// (a year cut short).
Resultado<std::vector<DadosAnoClimatico>> LeTodosOsAnos(const std::filesystem::path& arquivo);
// The same checks as LeTodosOsAnos, with the same message, keeping no year in memory.
Status VerificaTodosOsAnos(const std::filesystem::path& arquivo);

}  // namespace quorvant
