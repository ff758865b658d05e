// Checks the hourly humidity, wind and dew point of the complementary values
// (generation/clima_complementar.h) against measured INMET station years: for each file,
// the model is run on the file's own hourly temperature and global irradiance with
// monthly normals taken from the file (dew point, wind, direction and pressure means;
// or, with --so-umidade, the monthly relative humidity alone, the fallback of a site
// without a dew-point normal), and compared with the measured hours:
//   - monthly mean RH at 9 h, 15 h and 21 h local: mean and largest absolute difference
//     over the 36 month-hours (goal: within 5 points);
//   - mean diurnal RH amplitude (daily maximum − minimum);
//   - monthly mean wind (mean absolute difference) and the Weibull shape k of the hourly
//     speeds (moments, Justus 1978);
//   - lag-1 autocorrelation of the hourly dew point.
// Hours the reader filled are left out of the measured side. Prints a Markdown table.
//
//   valida_clima_complementar [--so-umidade] [--semente N] [--csv SAIDA.csv] ARQUIVO_INMET...
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

#include "formatos/abre_ano.h"
#include "formatos/ano_hora_local.h"
#include "generation/clima_complementar.h"

using namespace quorvant;

namespace {

struct Estatisticas {
  double difMedia = 0, difMaxima = 0;  // RH at 9/15/21 h, points
  double amplitudeMedida = 0, amplitudeModelo = 0;
  double ventoMedido = 0, ventoModelo = 0, difVentoMensal = 0;
  double kMedido = 0, kModelo = 0;
  double r1Medido = 0, r1Modelo = 0;
  std::array<std::array<double, 3>, 12> rhMedida{}, rhModelo{};
};

double WeibullK(const std::vector<double>& v) {
  double s = 0, s2 = 0;
  for (double x : v) s += x;
  const double m = s / static_cast<double>(v.size());
  for (double x : v) s2 += (x - m) * (x - m);
  const double dp = std::sqrt(s2 / static_cast<double>(v.size() - 1));
  return std::pow(dp / m, -1.086);
}

double Lag1(const std::vector<double>& v, const std::vector<bool>& usa) {
  double s = 0;
  size_t n = 0;
  for (size_t i = 0; i < v.size(); ++i)
    if (usa[i]) s += v[i], ++n;
  const double m = s / static_cast<double>(n);
  double num = 0, den = 0;
  for (size_t i = 0; i < v.size(); ++i) {
    if (!usa[i]) continue;
    den += (v[i] - m) * (v[i] - m);
    if (i + 1 < v.size() && usa[i + 1]) num += (v[i] - m) * (v[i + 1] - m);
  }
  return num / den;
}

}  // namespace

int main(int argc, char** argv) {
  bool soUmidade = false;
  uint64_t semente = 1;
  std::string csv;
  std::vector<std::string> arquivos;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--so-umidade") soUmidade = true;
    else if (a == "--semente" && i + 1 < argc) semente = std::stoull(argv[++i]);
    else if (a == "--csv" && i + 1 < argc) csv = argv[++i];
    else arquivos.push_back(a);
  }
  if (arquivos.empty()) {
    std::cerr << "Uso: valida_clima_complementar [--so-umidade] [--semente N] [--csv SAIDA.csv] ARQUIVO_INMET...\n";
    return 2;
  }
  std::ofstream saidaCsv;
  if (!csv.empty()) {
    saidaCsv.open(csv);
    saidaCsv << "arquivo,mes,hora,rh_medida,rh_modelo\n";
  }
  std::printf("| Arquivo | RH 9/15/21 h: dif. média | dif. máxima | amplitude diária RH medida | modelo | vento médio medido "
              "| modelo | dif. mensal | k Weibull medido | modelo | r1 orvalho medido | modelo |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|\n");
  int falhas = 0;
  for (const std::string& arquivo : arquivos) {
    const auto medido = LeAnoMedido(arquivo);
    if (!medido) {
      std::cerr << medido.erro() << "\n";
      return 1;
    }
    const AnoMedido& m = *medido;
    const auto aberto = AnoDoMedido(m, {});
    if (!aberto) {
      std::cerr << aberto.erro() << "\n";
      return 1;
    }
    const int fuso = static_cast<int>(std::lround(m.fuso.value_or(-3.0)));
    const DadosAnoClimatico anos[] = {*aberto};
    const auto horas = ConverteParaHoraLocal(anos, 1, *m.latitude, *m.longitude, fuso);
    const size_t n = std::min<size_t>(horas.size(), 8760);
    auto medida = [&](size_t i) { return m.preenchida.empty() || (m.preenchida[i] & kOutraPreenchida) == 0; };

    // Normals from the file itself.
    NormaisDoAno normais;
    std::array<double, 12> soma{}, somaU{}, somaV{}, somaP{}, somaVx{}, somaVy{}, conta{};
    for (size_t i = 0; i < n; ++i) {
      if (!medida(i)) continue;
      const size_t k = static_cast<size_t>(horas[i].mes - 1);
      soma[k] += m.orvalho[i];
      somaU[k] += m.umidade[i];
      somaV[k] += m.vento[i];
      somaP[k] += m.pressao[i];
      somaVx[k] += m.vento[i] * std::sin(m.direcaoVento[i] * std::numbers::pi / 180.0);
      somaVy[k] += m.vento[i] * std::cos(m.direcaoVento[i] * std::numbers::pi / 180.0);
      conta[k] += 1;
    }
    for (size_t k = 0; k < 12; ++k) {
      if (conta[k] == 0) continue;
      normais.umidadePct[k] = somaU[k] / conta[k];
      if (soUmidade) continue;
      normais.normais.tOrvalhoC[k] = soma[k] / conta[k];
      normais.normais.ventoMs[k] = somaV[k] / conta[k];
      normais.normais.direcaoVentoGraus[k] = std::fmod(std::atan2(somaVx[k], somaVy[k]) * 180.0 / std::numbers::pi + 360.0, 360.0);
      normais.normais.pressaoNivelMarHpa[k] = somaP[k] / conta[k];  // station pressure, altitude 0
    }
    normais.normais.altitudeM = 0;
    std::vector<HoraEntradaClima> entradas(n);
    for (size_t i = 0; i < n; ++i) entradas[i] = {horas[i].mes, m.temperatura[i], horas[i].glo, horas[i].etrh};
    const auto modelo = ClimaComplementar(entradas, normais, SementeClima(entradas, semente), {*m.latitude, static_cast<double>(fuso)});

    Estatisticas e;
    std::array<std::array<double, 3>, 12> cMed{};
    const int horasAlvo[3] = {9, 15, 21};
    std::vector<bool> usa(n);
    std::vector<double> orvMed(n), orvMod(n), ventoMed, ventoMod;
    std::array<double, 12> vMed{}, vMod{}, vConta{};
    for (size_t i = 0; i < n; ++i) {
      usa[i] = medida(i);
      orvMed[i] = m.orvalho[i];
      orvMod[i] = modelo[i].orvalhoC;
      if (!usa[i]) continue;
      const size_t k = static_cast<size_t>(horas[i].mes - 1);
      for (size_t h = 0; h < 3; ++h) {
        if (horas[i].hora != horasAlvo[h]) continue;
        e.rhMedida[k][h] += m.umidade[i];
        e.rhModelo[k][h] += modelo[i].umidadePct;
        cMed[k][h] += 1;
      }
      ventoMed.push_back(m.vento[i]);
      ventoMod.push_back(modelo[i].ventoMs);
      vMed[k] += m.vento[i];
      vMod[k] += modelo[i].ventoMs;
      vConta[k] += 1;
    }
    int pares = 0;
    for (size_t k = 0; k < 12; ++k)
      for (size_t h = 0; h < 3; ++h) {
        if (cMed[k][h] == 0) continue;
        e.rhMedida[k][h] /= cMed[k][h];
        e.rhModelo[k][h] /= cMed[k][h];
        const double d = std::fabs(e.rhMedida[k][h] - e.rhModelo[k][h]);
        e.difMedia += d;
        e.difMaxima = std::max(e.difMaxima, d);
        ++pares;
        if (saidaCsv) saidaCsv << arquivo << "," << k + 1 << "," << horasAlvo[h] << "," << e.rhMedida[k][h] << ","
                               << e.rhModelo[k][h] << "\n";
      }
    e.difMedia /= pares;
    // Diurnal amplitude over whole measured days.
    int dias = 0;
    for (size_t d = 0; d + 1 <= n / 24; ++d) {
      bool inteiro = true;
      double loM = 1e9, hiM = -1e9, loX = 1e9, hiX = -1e9;
      for (size_t i = d * 24; i < d * 24 + 24; ++i) {
        inteiro = inteiro && usa[i];
        loM = std::min(loM, m.umidade[i]), hiM = std::max(hiM, m.umidade[i]);
        loX = std::min(loX, modelo[i].umidadePct), hiX = std::max(hiX, modelo[i].umidadePct);
      }
      if (!inteiro) continue;
      e.amplitudeMedida += hiM - loM;
      e.amplitudeModelo += hiX - loX;
      ++dias;
    }
    e.amplitudeMedida /= dias;
    e.amplitudeModelo /= dias;
    int meses = 0;
    for (size_t k = 0; k < 12; ++k) {
      if (vConta[k] == 0) continue;
      e.difVentoMensal += std::fabs(vMed[k] - vMod[k]) / vConta[k];
      ++meses;
    }
    e.difVentoMensal /= meses;
    for (double v : ventoMed) e.ventoMedido += v;
    for (double v : ventoMod) e.ventoModelo += v;
    e.ventoMedido /= static_cast<double>(ventoMed.size());
    e.ventoModelo /= static_cast<double>(ventoMod.size());
    e.kMedido = WeibullK(ventoMed);
    e.kModelo = WeibullK(ventoMod);
    e.r1Medido = Lag1(orvMed, usa);
    e.r1Modelo = Lag1(orvMod, usa);
    const std::string nome = arquivo.substr(arquivo.find_last_of('/') + 1);
    std::printf("| %s | %.1f | %.1f | %.1f | %.1f | %.2f | %.2f | %.2f | %.2f | %.2f | %.3f | %.3f |\n", nome.c_str(),
                e.difMedia, e.difMaxima, e.amplitudeMedida, e.amplitudeModelo, e.ventoMedido, e.ventoModelo,
                e.difVentoMensal, e.kMedido, e.kModelo, e.r1Medido, e.r1Modelo);
    if (e.difMedia > 5.0) ++falhas;
  }
  return falhas == 0 ? 0 : 3;
}
