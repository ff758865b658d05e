// Writes the seeds of the measured-year fuzz targets into the folder given: for each
// layout a whole year, a year with a 29 February and short gaps, and the first lines of
// a year (what most mutations start from); for the station files both layouts too.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "fixtures_medidos.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  namespace fx = fixtures;
  if (argc != 2) return 2;
  const fs::path raiz = argv[1];
  const struct {
    const char* alvo;
    std::function<std::string(bool)> escreve;
    int primeira, campoGlo;
    const char* ausente;
  } alvos[] = {{"epw", fx::Epw, 9, 13, "9999"},
               {"sam_csv", fx::Sam, 4, 7, "-9999"},
               {"tmy3", fx::Tmy3, 3, 3, "-9900"},
               {"csv_quorvant", [](bool b) { return fx::Csv(b); }, 2, 1, ""}};
  for (const auto& a : alvos) {
    const fs::path pasta = raiz / a.alvo;
    fs::create_directories(pasta);
    const std::string ano = a.escreve(false);
    const std::string lacunas = fx::TrocaColuna(a.escreve(true), a.primeira + 100, a.campoGlo, a.ausente, a.primeira + 102);
    const auto linhas = fx::Linhas(ano);
    std::string inicio;
    for (int n = 0; n < a.primeira + 3; ++n) inicio += linhas[static_cast<size_t>(n)];
    std::ofstream(pasta / "ano", std::ios::binary) << ano;
    std::ofstream(pasta / "bissexto_lacunas", std::ios::binary) << lacunas;
    std::ofstream(pasta / "inicio", std::ios::binary) << inicio;
  }
  // The station files: each layout, a leap year, and the first lines.
  const fs::path inmet = raiz / "inmet";
  fs::create_directories(inmet);
  const std::string novo = fx::Inmet(false);
  const auto linhas = fx::Linhas(novo);
  std::string inicio;
  for (size_t n = 0; n < 13; ++n) inicio += linhas[n];
  std::ofstream(inmet / "ano", std::ios::binary) << novo;
  std::ofstream(inmet / "antigo", std::ios::binary) << fx::Inmet(true);
  std::ofstream(inmet / "bissexto", std::ios::binary) << fx::Inmet(false, true);
  std::ofstream(inmet / "inicio", std::ios::binary) << inicio;
  return 0;
}
