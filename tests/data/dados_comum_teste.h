#pragma once
// Paths of the shipped data files and the state of each station (estacoes_uf.csv, built
// with the data), shared by the data tests.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace dados_teste {

inline std::filesystem::path Programa(const std::string& relativo) {
  return std::filesystem::path(QUORVANT_SOURCE_DIR) / "programa" / relativo;
}

// Station name -> state abbreviation (the Federal District's stations are Goiás's).
inline std::map<std::string, std::string> UfDasEstacoes() {
  std::map<std::string, std::string> uf;
  std::ifstream f(std::filesystem::path(QUORVANT_TEST_DATA_DIR) / "estacoes_uf.csv");
  std::string linha;
  std::getline(f, linha);  // header
  while (std::getline(f, linha)) {
    auto virgula = linha.rfind(',');
    if (virgula == std::string::npos || linha.size() < 2) continue;
    std::string nome = linha.substr(0, virgula);
    if (nome.size() >= 2 && nome.front() == '"' && nome.back() == '"') nome = nome.substr(1, nome.size() - 2);
    uf[nome] = linha.substr(virgula + 1);
  }
  return uf;
}

}  // namespace dados_teste
