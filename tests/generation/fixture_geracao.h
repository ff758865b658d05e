#pragma once
// Small fixtures of the generation tests: a Markov matrix library, a program folder,
// a site, scripted uniform sources and file helpers.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/trad.h"
#include "generation/aleatorio.h"

namespace fixture {

// Twenty matrices whose states centre on each class and persist from day to day;
// each row sums to 1 at three decimals.
inline std::string TextoMatrizes() {
  const int limites[21] = {0, 300, 340, 360, 380, 400, 420, 440, 460, 480, 500,
                           520, 540, 560, 580, 600, 620, 640, 660, 700, 1000};
  std::ostringstream out;
  char buffer[32];
  for (int c = 1; c <= 20; ++c) {
    const double meio = (limites[c - 1] + std::min(limites[c], 800)) / 2000.0;
    const double ktMin = std::max(0.03, meio - 0.35), ktMax = std::min(0.85, meio + 0.25);
    std::snprintf(buffer, sizeof buffer, "%.3f,%.3f\r\n", ktMax, ktMin);
    out << buffer;
    const double estadoMedio = (meio - ktMin) / (ktMax - ktMin) * 10;
    for (int i = 1; i <= 10; ++i) {
      double pesos[10], soma = 0;
      for (int j = 1; j <= 10; ++j) soma += pesos[j - 1] = std::exp(-std::fabs(j - (0.5 * i + 0.5 * estadoMedio)) * 0.6);
      int milesimos[10], total = 0;
      for (int j = 0; j < 10; ++j) total += milesimos[j] = static_cast<int>(std::lround(pesos[j] / soma * 1000));
      milesimos[9] += 1000 - total;
      for (int j = 0; j < 10; ++j) {
        std::snprintf(buffer, sizeof buffer, "%s%.3f", j ? "," : "", milesimos[j] / 1000.0);
        out << buffer;
      }
      out << "\r\n";
    }
  }
  return out.str();
}

inline void Escreve(const std::filesystem::path& arquivo, const std::string& conteudo) {
  std::filesystem::create_directories(arquivo.parent_path());
  std::ofstream out(arquivo, std::ios::binary);
  out << conteudo;
}

inline std::string Le(const std::filesystem::path& arquivo) {
  std::ifstream in(arquivo, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Lines without their CR LF.
inline std::vector<std::string> Linhas(const std::string& texto) {
  std::vector<std::string> linhas;
  size_t inicio = 0;
  while (inicio < texto.size()) {
    size_t fim = texto.find("\r\n", inicio);
    if (fim == std::string::npos) fim = texto.size();
    linhas.push_back(texto.substr(inicio, fim - inicio));
    inicio = fim + 2;
  }
  return linhas;
}

inline std::vector<std::string> Campos(const std::string& linha) {
  std::vector<std::string> campos;
  std::stringstream ss(linha);
  std::string campo;
  while (std::getline(ss, campo, ',')) campos.push_back(campo);
  return campos;
}

// A program folder with VELTAR.ini and the matrix library.
inline void PreparaPasta(const std::filesystem::path& raiz, const std::string& veltar = "0\r\n") {
  Escreve(raiz / "VELTAR.ini", veltar);
  Escreve(raiz / "dados" / "matmark1.dat", TextoMatrizes());
}

// A southern Brazilian site (about 30° S).
inline quorvant::tRad Local() {
  const float rad[12] = {6.5f, 6.0f, 5.0f, 4.0f, 3.0f, 2.5f, 2.8f, 3.5f, 4.2f, 5.5f, 6.3f, 6.8f};
  const float tmax[12] = {30, 30, 28, 25, 22, 19, 19, 20, 22, 25, 27, 29};
  const float tmed[12] = {24, 24, 22, 19, 16, 13, 13, 14, 16, 19, 21, 23};
  const float tmin[12] = {19, 19, 17, 14, 11, 8, 8, 9, 11, 14, 16, 18};
  quorvant::tRad r;
  r.nome = "Porto Teste";
  r.latitude = -3005;
  r.longitude = 5117;
  for (int m = 1; m <= 12; ++m) {
    r.Rad(m, rad[m - 1]);
    r.TMax(m, tmax[m - 1]);
    r.TMed(m, tmed[m - 1]);
    r.TMin(m, tmin[m - 1]);
    r.URel(m, 75);
  }
  return r;
}

// The same number on every draw; counts the draws.
class FonteConstante : public quorvant::FonteAleatoria {
 public:
  explicit FonteConstante(float valor) : valor_(valor) {}
  float Aleatorio() override {
    ++sorteios;
    return valor_;
  }
  int sorteios = 0;

 private:
  float valor_;
};

}  // namespace fixture
