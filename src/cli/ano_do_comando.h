#pragma once
// What the commands that read a climate year share: opening any climate-year file
// (the program's own or a measured year in EPW, SAM CSV, TMY3 or the plain CSV), the
// surface a measured year is computed for, and the record printed as "local" prints it.
#include <filesystem>
#include <ostream>
#include <set>
#include <string>

#include "cli/argumentos.h"
#include "core/trad.h"
#include "formatos/abre_ano.h"

namespace quorvant::cli {

// Options of the measured years: the surface (--inclinacao, --azimute, --albedo) and
// the position of a plain CSV (--latitude, --longitude).
inline const std::set<std::string> kOpcoesAnoMedido = {"--inclinacao", "--azimute", "--albedo", "--latitude",
                                                       "--longitude"};

// Help lines of those options.
inline constexpr const char* kAjudaAnoMedido =
    "Um ano medido (EPW, SAM CSV, TMY3, o CSV deste programa ou INMET, reconhecido pelo conteúdo) é passado\n"
    "para horas solares e recebe as colunas da superfície:\n"
    "  --inclinacao GRAUS  inclinação da superfície, 0 a 90 (padrão 45)\n"
    "  --azimute GRAUS     azimute da superfície, -180 a 180 (padrão 0)\n"
    "  --albedo PORCENTO   albedo do solo, 0 a 100 (padrão 20)\n"
    "  --latitude LAT, --longitude LON  posição do local de um CSV, que não a traz (graus;\n"
    "                      latitude negativa ao sul, longitude positiva a oeste)\n";

// The options above, checked: exit status 2 material when bad.
Resultado<OpcoesAbertura> OpcoesDeAbertura(const Argumentos& a);

// Opens `arquivo` (AbreAnoClimatico). `opcoes` apply to a measured year; given with
// the program's own file, the surface options are refused (the year has its surface).
Resultado<AnoAberto> AbreAnoDoComando(const std::filesystem::path& arquivo, const Argumentos& a,
                                      const OpcoesAbertura& opcoes);

// The record as "local" prints it: the name, then twelve lines MÊS,RAD,TMAX,TMED,TMIN,UREL.
void EscreveRegistro(std::ostream& out, const tRad& r);

}  // namespace quorvant::cli
