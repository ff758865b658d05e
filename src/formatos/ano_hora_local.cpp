#include "formatos/ano_hora_local.h"

#include <algorithm>
#include <cmath>

#include "core/calendario.h"
#include "core/conversao.h"
#include "core/unidades.h"
#include "solar/geometria.h"
#include "solar/hora_local.h"

namespace quorvant {

namespace {

constexpr int kHorasDia = 24;

// One column of every year, in run order.
template <class Vetor>
std::vector<double> Coluna(std::span<const DadosAnoClimatico> anos, Vetor DadosAnoClimatico::*membro,
                           double escala = 1.0) {
  std::vector<double> v;
  v.reserve(anos.size() * kHorasPorAno);
  for (const auto& a : anos)
    for (int i = 0; i < kHorasPorAno; ++i) v.push_back(static_cast<double>((a.*membro)[static_cast<size_t>(i)]) * escala);
  return v;
}

double ArredondaPasso(double x, double passo) { return static_cast<double>(ArredondaPar(x / passo)) * passo; }

}  // namespace

std::vector<HoraLocal> ConverteParaHoraLocal(std::span<const DadosAnoClimatico> anos, int primeiroAno,
                                            double latitude, double longitude, double fusoHoras) {
  const int numDias = static_cast<int>(anos.size()) * kDiasPorAno;
  const auto deslocamento = DeslocamentosPorDia(numDias, longitude, fusoHoras);
  auto converte = [&](auto membro, double escala = 1.0) {
    const auto solar = Coluna(anos, membro, escala);
    return HoraSolarParaLocal(solar, deslocamento);
  };
  const auto glo = converte(&DadosAnoClimatico::serie_glo);
  const auto dir = converte(&DadosAnoClimatico::serie_dir);
  const auto tiltRad = converte(&DadosAnoClimatico::serie_tiltrad);
  const auto tiltDir = converte(&DadosAnoClimatico::serie_tiltdir);
  const auto tiltDif = converte(&DadosAnoClimatico::serie_tiltdif);
  const auto tiltAlb = converte(&DadosAnoClimatico::serie_tiltalb);
  const auto temperatura = converte(&DadosAnoClimatico::serie_temp10, 0.1);

  const double cosMinimo = std::sin(kElevacaoMinimaDniGraus * kGrausParaRadDuplo);
  std::vector<HoraLocal> horas(glo.size());
  size_t j = 0;
  for (int d = 0; d < numDias; ++d) {
    const int n = d % kDiasPorAno + 1;
    const auto [mes, diaMes] = MesEDiaDoAno(n - 1);
    for (int hora = 0; hora < kHorasDia; ++hora, ++j) {
      HoraLocal& h = horas[j];
      h.ano = primeiroAno + d / kDiasPorAno;
      h.mes = mes;
      h.dia = diaMes;
      h.hora = hora;
      const SolNaHora sol = SolNaHoraLocal(n, hora, deslocamento[static_cast<size_t>(d)], latitude);
      h.cosZenital = sol.cosZenitalMeio;
      h.etrh = sol.etrh;
      h.etrn = sol.etrn;
      h.glo = std::max(glo[j], 0.0);
      const double feixe = std::clamp(dir[j], 0.0, h.glo);
      h.dni = h.cosZenital > cosMinimo ? std::min(feixe / h.cosZenital, h.etrn) : 0.0;
      h.dir = h.dni * h.cosZenital;
      h.dif = h.glo - h.dir;
      h.tiltRad = tiltRad[j];
      h.tiltDir = tiltDir[j];
      h.tiltDif = tiltDif[j];
      h.tiltAlb = tiltAlb[j];
      h.temperatura = temperatura[j];
    }
  }
  return horas;
}

ComponentesArredondadas Arredonda(const HoraLocal& h, double passo) {
  ComponentesArredondadas c;
  c.glo = ArredondaPasso(h.glo, passo);
  if (h.dni > 0 && h.cosZenital > 0) {
    c.dni = ArredondaPasso(h.dni, passo);
    const double limite = std::min(std::floor(h.etrn / passo) * passo, std::floor(c.glo / h.cosZenital / passo) * passo);
    c.dni = std::min(c.dni, limite);
  }
  c.dif = std::max(ArredondaPasso(c.glo - c.dni * h.cosZenital, passo), 0.0);
  return c;
}

}  // namespace quorvant
