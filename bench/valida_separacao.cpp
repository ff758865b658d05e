// Checks the direct/diffuse splits of the core against an hourly file of measured
// global, direct normal and diffuse irradiance (the SONDA Cachoeira Paulista 2017 hourly
// means): the data's quality first, then bias and RMSE of the diffuse fraction, of the
// diffuse and of the direct normal by hourly clearness bin and at low sun, for the
// program's Erbs-type split, the BRL model and BRL with its drawn variability. Prints
// Markdown tables (docs/validacao_separacao.md).
//
//   valida_separacao [CPA_2017_hourly.csv] [--latitude G] [--longitude G] [--semente N]
//                    [--gerado ANO.met]...
//
// With --gerado, the diffuse fraction of generated years (climate-year files of the
// site) is set beside the measured one, class by class.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "solar/geometria.h"
#include "solar/radiacao.h"
#include "solar/separacao_brl.h"

using namespace quorvant;

namespace {

constexpr double kGrau = std::numbers::pi / 180.0;

struct Linha {
  int doy = 0, horaUtc = 0;
  double ghi = 0, dni = 0, dhi = 0;
  int nGhi = 0, nDni = 0, nDhi = 0;
};

// Equation of time in minutes (Spencer 1971), day angle in radians.
double EquacaoDoTempo(double gama) {
  return 229.18 * (0.000075 + 0.001868 * std::cos(gama) - 0.032077 * std::sin(gama) - 0.014615 * std::cos(2 * gama) -
                   0.04089 * std::sin(2 * gama));
}

// Hour-mean geometry of the UTC hour starting at horaUtc: extraterrestrial irradiance on
// the horizontal (W/m2, mean of 60 one-minute values, sun below the horizon counting 0),
// the irradiance-weighted cosine of the zenith angle and the apparent solar time at the
// hour's middle.
HoraSeparacao Geometria(int doy, int horaUtc, double latitude, double longitude) {
  const double gama = 2 * std::numbers::pi * (doy - 1) / 365.0;
  const double delta = Declinacao(gama), e0 = FatorExcentricidade(gama);
  const double eot = EquacaoDoTempo(gama) / 60.0;
  double soma = 0;
  for (int m = 0; m < 60; ++m) {
    const double ast = horaUtc + (m + 0.5) / 60.0 + longitude / 15.0 + eot;
    const double w = (ast - 12.0) * 15.0 * kGrau;
    const double cz = std::sin(latitude * kGrau) * std::sin(delta) +
                      std::cos(latitude * kGrau) * std::cos(delta) * std::cos(w);
    if (cz > 0) soma += kConstanteSolar * e0 * cz;
  }
  HoraSeparacao h;
  h.extraterrestre = soma / 60.0;
  h.cosZenital = h.extraterrestre / (kConstanteSolar * e0);
  h.horaSolar = std::fmod(horaUtc + 0.5 + longitude / 15.0 + eot + 48.0, 24.0);
  return h;
}

struct Acumulador {
  int n = 0;
  double soma = 0, soma2 = 0;
  void Soma(double x) {
    ++n;
    soma += x;
    soma2 += x * x;
  }
  double Media() const { return n ? soma / n : NAN; }
  double Rms() const { return n ? std::sqrt(soma2 / n) : NAN; }
  double Desvio() const { return n > 1 ? std::sqrt(std::max(0.0, (soma2 - soma * soma / n) / (n - 1))) : NAN; }
};

// The spread of the diffuse fraction within a kt bin, pooled over sub-bins 0.05 wide so
// that the slope of the curve across a wide bin does not count as spread.
struct Dispersao {
  std::array<Acumulador, 24> sub;
  void Soma(double kt, double k) { sub[std::clamp(static_cast<int>(kt / 0.05), 0, 23)].Soma(k); }
  double Desvio() const {
    double q = 0;
    int n = 0;
    for (const Acumulador& a : sub) {
      if (a.n == 0) continue;
      q += a.soma2 - a.soma * a.soma / a.n;
      n += a.n;
    }
    return n > 1 ? std::sqrt(q / n) : NAN;
  }
  // Mean difference to `referencia` sub-bin by sub-bin, weighted by the reference's hours:
  // a bias that does not depend on how the hours spread over the bin.
  double ViesPonderado(const Dispersao& referencia) const {
    double soma = 0;
    int n = 0;
    for (size_t b = 0; b < sub.size(); ++b) {
      if (sub[b].n == 0 || referencia.sub[b].n == 0) continue;
      soma += referencia.sub[b].n * (sub[b].Media() - referencia.sub[b].Media());
      n += referencia.sub[b].n;
    }
    return n > 0 ? soma / n : NAN;
  }
};

// One group of hours (a kt bin or the low-sun hours): measured values and the errors of each split.
struct Grupo {
  Acumulador k, dhi, dni;              // measured diffuse fraction, diffuse, direct normal
  Dispersao dispersaoMedida;
  std::array<Dispersao, 3> kModelo;    // modelled diffuse fraction (spread)
  std::array<Acumulador, 3> ek, ed, eb;  // errors: fraction, diffuse, direct normal
};

std::string Num(double x, int casas) {
  if (std::isnan(x)) return "–";
  char b[32];
  std::snprintf(b, sizeof b, "%+.*f", casas, x);
  std::string s = b;
  if (s[0] == '+' || s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);  // no "-0,000"
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  std::string caminho = std::string(QUORVANT_SOURCE_DIR) + "/../shared/data/sonda/CPA_2017_hourly.csv";
  double latitude = -22.69, longitude = -45.01;
  uint64_t semente = 1;
  std::vector<std::string> gerados;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--latitude" && i + 1 < argc) latitude = std::stod(argv[++i]);
    else if (a == "--longitude" && i + 1 < argc) longitude = std::stod(argv[++i]);
    else if (a == "--semente" && i + 1 < argc) semente = std::stoull(argv[++i]);
    else if (a == "--gerado" && i + 1 < argc) gerados.push_back(argv[++i]);
    else caminho = a;
  }
  std::ifstream in(caminho);
  if (!in) {
    std::cerr << "Não foi possível abrir " << caminho << "\n";
    return 1;
  }
  std::vector<Linha> linhas;
  std::string texto;
  while (std::getline(in, texto)) {
    if (texto.empty() || texto[0] == '#' || texto.rfind("year", 0) == 0) continue;
    std::stringstream ss(texto);
    std::vector<std::string> c;
    for (std::string campo; std::getline(ss, campo, ',');) c.push_back(campo);
    if (c.size() < 9) continue;
    Linha l;
    l.doy = std::stoi(c[1]);
    l.horaUtc = std::stoi(c[2]);
    auto valor = [&](size_t k, double& v, int& n) {
      n = std::stoi(c[k + 1]);
      v = c[k].empty() || n == 0 ? NAN : std::stod(c[k]);
    };
    valor(3, l.ghi, l.nGhi);
    valor(5, l.dni, l.nDni);
    valor(7, l.dhi, l.nDhi);
    linhas.push_back(l);
  }

  // Days in order; every day must have its 24 UTC hours.
  std::map<int, std::array<const Linha*, 24>> dias;
  for (const Linha& l : linhas)
    if (l.horaUtc >= 0 && l.horaUtc < 24) dias[l.doy][l.horaUtc] = &l;

  // Data quality.
  int horas = 0, incompletas = 0, diurnas = 0, noiteMin = 0, fechamentoRuim = 0, difusaAcima = 0;
  Acumulador noite, fechamento;
  // Classes: kt bins, then low sun, then low sun at kt 0.4-0.6, then all.
  const std::vector<std::pair<double, double>> faixas = {{0, 0.2}, {0.2, 0.4}, {0.4, 0.6}, {0.6, 0.8}, {0.8, 1.2}};
  std::vector<Grupo> grupos(faixas.size() + 3);
  // Calibration of the drawn spread: logit residuals against the hour's variability.
  const std::vector<double> limitesV = {0.02, 0.05, 0.1, 0.15, 0.2, 0.3, 10};
  std::vector<Acumulador> residuo(limitesV.size());
  std::vector<Acumulador> variabilidade(limitesV.size());
  std::mt19937_64 motor(semente);
  std::normal_distribution<double> normal;
  const char* nomes[3] = {"Erbs (padrão)", "BRL", "BRL variável"};

  // A day with two or more hours failing the closure (GHI > 50, cos z > 0.3) has a faulty
  // component; the days between two such days at most 10 days apart are taken as one
  // faulty period (a shade that stopped tracking fails only on sunny hours).
  std::vector<int> diasRuins;
  for (const auto& [doy, hs] : dias) {
    int falhas = 0;
    for (int h = 0; h < 24; ++h) {
      if (!hs[h] || std::isnan(hs[h]->ghi) || std::isnan(hs[h]->dni) || std::isnan(hs[h]->dhi)) continue;
      const HoraSeparacao g = Geometria(doy, h, latitude, longitude);
      if (g.cosZenital <= 0.3 || hs[h]->ghi <= 50) continue;
      if (std::fabs(hs[h]->ghi / (hs[h]->dni * g.cosZenital + hs[h]->dhi) - 1) > 0.08) ++falhas;
    }
    if (falhas >= 2) diasRuins.push_back(doy);
  }
  std::vector<std::pair<int, int>> periodosRuins;
  for (int d : diasRuins) {
    if (!periodosRuins.empty() && d - periodosRuins.back().second <= 10) periodosRuins.back().second = d;
    else periodosRuins.push_back({d, d});
  }
  auto diaRuim = [&](int doy) {
    for (const auto& [a, b] : periodosRuins)
      if (doy >= a && doy <= b) return true;
    return false;
  };
  int horasPeriodoRuim = 0;

  for (const auto& [doy, hs] : dias) {
    std::vector<HoraSeparacao> dia(24);
    bool completo = true;
    for (int h = 0; h < 24; ++h) {
      dia[h] = Geometria(doy, h, latitude, longitude);
      if (!hs[h] || std::isnan(hs[h]->ghi)) {
        completo = false;
        continue;
      }
      dia[h].global = std::max(0.0, hs[h]->ghi);
    }
    for (int h = 0; h < 24; ++h) {
      if (!hs[h]) continue;
      ++horas;
      const Linha& l = *hs[h];
      if (dia[h].extraterrestre <= 0) {
        if (!std::isnan(l.ghi)) noite.Soma(l.ghi);
        if (l.ghi < -10) ++noiteMin;
      }
    }
    if (!completo) {
      incompletas += 24;
      continue;
    }
    const std::vector<SeparacaoHora> brl = SeparaDiaBrl(dia);
    for (int h = 0; h < 24; ++h) {
      const Linha& l = *hs[h];
      const HoraSeparacao& g = dia[h];
      const double zDraw = normal(motor);  // one draw per hour, used or not, keeps the stream fixed
      if (g.cosZenital < 0.05 || l.ghi <= 5) continue;
      ++diurnas;
      if (diaRuim(doy)) {
        ++horasPeriodoRuim;
        continue;
      }
      if (l.nGhi < 50 || l.nDni < 50 || l.nDhi < 50 || std::isnan(l.dni) || std::isnan(l.dhi)) {
        ++incompletas;
        continue;
      }
      // Closure: global against direct normal times cos z plus diffuse (5-minute and hour
      // means of a cosine-weighted sum agree to about 1 %; 8 % is the BSRN-style limit).
      const double soma = l.dni * g.cosZenital + l.dhi;
      const double razao = l.ghi / soma;
      if (l.ghi > 50) fechamento.Soma(razao - 1);
      if (l.dhi > l.ghi * 1.05 + 10) ++difusaAcima;
      if (l.ghi > 50 && std::fabs(razao - 1) > 0.08) {
        ++fechamentoRuim;
        continue;
      }
      const double kt = brl[h].kt;
      const double kMedido = std::clamp(l.dhi / l.ghi, 0.0, 1.0);
      const std::array<double, 3> kModelo = {FracaoDifusa(kt), brl[h].fracao, FracaoDifusaBrlVariavel(brl[h], zDraw)};
      std::vector<Grupo*> alvo;
      for (size_t f = 0; f < faixas.size(); ++f)
        if (kt >= faixas[f].first && kt < faixas[f].second) alvo.push_back(&grupos[f]);
      const bool solBaixo = g.cosZenital <= 0.26;
      if (solBaixo) alvo.push_back(&grupos[faixas.size()]);
      if (solBaixo && kt >= 0.4 && kt < 0.6) alvo.push_back(&grupos[faixas.size() + 1]);
      alvo.push_back(&grupos[faixas.size() + 2]);
      for (Grupo* gr : alvo) {
        gr->k.Soma(kMedido);
        gr->dispersaoMedida.Soma(kt, kMedido);
        gr->dhi.Soma(l.dhi);
        gr->dni.Soma(l.dni);
        for (int m = 0; m < 3; ++m) {
          const double dif = l.ghi * kModelo[m];
          const double dni = (l.ghi - dif) / g.cosZenital;
          gr->kModelo[m].Soma(kt, kModelo[m]);
          gr->ek[m].Soma(kModelo[m] - kMedido);
          gr->ed[m].Soma(dif - l.dhi);
          gr->eb[m].Soma(dni - l.dni);
        }
      }
      if (kMedido > 0.02 && kMedido < 0.98) {
        const double r = std::log((1 - kMedido) / kMedido) - brl[h].logito;
        for (size_t v = 0; v < limitesV.size(); ++v)
          if (brl[h].variabilidade < limitesV[v]) {
            residuo[v].Soma(r);
            variabilidade[v].Soma(brl[h].variabilidade);
            break;
          }
      }
    }
  }

  std::cout << "## Qualidade dos dados\n\n"
            << "| | |\n|---|---|\n"
            << "| horas no arquivo | " << horas << " |\n"
            << "| horas diurnas (cos z ≥ 0,05, GHI > 5 W/m²) | " << diurnas << " |\n"
            << "| horas fora: dia incompleto ou menos de 50 minutos válidos | " << incompletas << " |\n"
            << "| dias com 2 ou mais horas fora do fechamento (±8 %, GHI > 50, cos z > 0,3) | " << diasRuins.size()
            << " |\n"
            << "| períodos descartados (dias do ano) | " << [&] {
                 std::string t;
                 for (const auto& [a, b] : periodosRuins) t += (t.empty() ? "" : ", ") + std::to_string(a) + "–" + std::to_string(b);
                 return t;
               }() << " |\n"
            << "| horas diurnas nesses períodos, fora | " << horasPeriodoRuim << " |\n"
            << "| horas fora: fechamento GHI/(DNI·cos z + DHI) fora de ±8 % (GHI > 50) | " << fechamentoRuim << " |\n"
            << "| fechamento GHI/(DNI·cos z + DHI) − 1 (GHI > 50): média; desvio | " << Num(fechamento.Media(), 3)
            << "; " << Num(fechamento.Desvio(), 3) << " |\n"
            << "| horas com DHI > GHI (além de 5 % + 10 W/m²) | " << difusaAcima << " |\n"
            << "| GHI à noite: média (W/m²); horas abaixo de −10 W/m² | " << Num(noite.Media(), 2) << "; " << noiteMin
            << " |\n\n";

  auto nomeGrupo = [&](size_t g) -> std::string {
    if (g < faixas.size()) {
      if (g + 1 == faixas.size()) return "kt ≥ " + Num(faixas[g].first, 1);
      return "kt " + Num(faixas[g].first, 1) + "–" + Num(faixas[g].second, 1);
    }
    if (g == faixas.size()) return "sol baixo (cos z 0,05–0,26)";
    if (g == faixas.size() + 1) return "sol baixo, kt 0,4–0,6";
    return "todas";
  };
  std::cout << "## Fração difusa k = DHI/GHI\n\n"
            << "| classe | horas | k medido | desvio medido |";
  for (const char* n : nomes) std::cout << " " << n << ": viés; RMSE; desvio |";
  std::cout << "\n|---|---|---|---|---|---|---|\n";
  for (size_t g = 0; g < grupos.size(); ++g) {
    const Grupo& gr = grupos[g];
    std::cout << "| " << nomeGrupo(g) << " | " << gr.k.n << " | " << Num(gr.k.Media(), 3) << " | "
              << Num(gr.dispersaoMedida.Desvio(), 3) << " |";
    for (int m = 0; m < 3; ++m)
      std::cout << " " << Num(gr.ek[m].Media(), 3) << "; " << Num(gr.ek[m].Rms(), 3) << "; "
                << Num(gr.kModelo[m].Desvio(), 3) << " |";
    std::cout << "\n";
  }
  for (const auto& [titulo, campo, medido] :
       {std::tuple{"Difusa horizontal DHI (W/m²)", &Grupo::ed, &Grupo::dhi},
        std::tuple{"Direta normal DNI (W/m²)", &Grupo::eb, &Grupo::dni}}) {
    std::cout << "\n## " << titulo << "\n\n| classe | horas | medida (média) |";
    for (const char* n : nomes) std::cout << " " << n << ": viés; RMSE |";
    std::cout << "\n|---|---|---|---|---|---|\n";
    for (size_t g = 0; g < grupos.size(); ++g) {
      const Grupo& gr = grupos[g];
      std::cout << "| " << nomeGrupo(g) << " | " << gr.k.n << " | " << Num((gr.*medido).Media(), 0) << " |";
      for (int m = 0; m < 3; ++m)
        std::cout << " " << Num((gr.*campo)[m].Media(), 0) << "; " << Num((gr.*campo)[m].Rms(), 0) << " |";
      std::cout << "\n";
    }
  }
  // Generated years: the same classes, from the file's ETRH, GLO, DIF and CosTz.
  for (const std::string& arquivo : gerados) {
    std::ifstream g(arquivo);
    if (!g) {
      std::cerr << "Não foi possível abrir " << arquivo << "\n";
      return 1;
    }
    std::vector<Acumulador> k(grupos.size());
    std::vector<Dispersao> d(grupos.size());
    std::string l;
    std::getline(g, l);
    std::getline(g, l);
    while (std::getline(g, l)) {
      std::stringstream ss(l);
      std::vector<double> c;
      for (std::string campo; std::getline(ss, campo, ',');) c.push_back(std::stod(campo));
      if (c.size() < 12) continue;
      const double etrh = c[4], glo = c[5], dif = c[7], cz = c[11];
      if (etrh <= 0 || glo <= 5 || cz < 0.05) continue;
      const double kt = glo / etrh, kd = dif / glo;
      for (size_t f = 0; f < faixas.size(); ++f)
        if (kt >= faixas[f].first && kt < faixas[f].second) {
          k[f].Soma(kd);
          d[f].Soma(kt, kd);
        }
      const bool solBaixo = cz <= 0.26;
      for (size_t e : {solBaixo ? faixas.size() : size_t{99}, solBaixo && kt >= 0.4 && kt < 0.6 ? faixas.size() + 1 : size_t{99},
                       faixas.size() + 2})
        if (e < grupos.size()) {
          k[e].Soma(kd);
          d[e].Soma(kt, kd);
        }
    }
    std::cout << "\n## Ano gerado: " << std::filesystem::path(arquivo).filename().string() << " ("
              << arquivo << ")\n\n| classe | k medido | desvio medido | horas geradas | k gerado | viés | viés a kt igual | desvio gerado |\n"
              << "|---|---|---|---|---|---|---|---|\n";
    for (size_t e = 0; e < grupos.size(); ++e)
      std::cout << "| " << nomeGrupo(e) << " | " << Num(grupos[e].k.Media(), 3) << " | "
                << Num(grupos[e].dispersaoMedida.Desvio(), 3) << " | " << k[e].n << " | " << Num(k[e].Media(), 3) << " | "
                << Num(k[e].Media() - grupos[e].k.Media(), 3) << " | "
                << Num(d[e].ViesPonderado(grupos[e].dispersaoMedida), 3) << " | " << Num(d[e].Desvio(), 3) << " |\n";
  }

  std::cout << "\n## Resíduo do logito medido em torno do BRL, por variabilidade horária de kt\n\n"
            << "| variabilidade até | horas | variabilidade média | resíduo: média; desvio | desvio do modelo |\n"
            << "|---|---|---|---|---|\n";
  for (size_t v = 0; v < limitesV.size(); ++v)
    std::cout << "| " << (v + 1 == limitesV.size() ? std::string("–") : Num(limitesV[v], 2)) << " | " << residuo[v].n
              << " | " << Num(variabilidade[v].Media(), 3) << " | " << Num(residuo[v].Media(), 2) << "; "
              << Num(residuo[v].Desvio(), 2) << " | " << Num(DesvioLogitoBrl(variabilidade[v].Media()), 2) << " |\n";
  return 0;
}
