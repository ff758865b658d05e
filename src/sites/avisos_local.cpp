/*
 * Checks a candidate site before the main window takes it. It detects a point outside Brazil
 * through the state outlines and a point far from every station through great-circle distance. It
 * also catches a longitude typed with the negative sign, finds the state of a position, and
 * explains why Confirm is disabled. Most positions arrive as integer hundredths of a degree and
 * are divided by 100 before any geometry. AvisoEstacaoDistante builds on EstacaoMaisProximaKm and
 * indexes the list with its 1-based position.
 */
#include "sites/avisos_local.h"

#include <cmath>

#include "core/calendario.h"
#include "core/conversao.h"
#include "core/texto_decimal.h"
#include "core/unidades.h"
#include "sites/contornos_estados.h"
#include "sites/entrada_manual.h"
#include "sites/estados.h"
#include "sites/selecao_mapa.h"

namespace quorvant {

namespace {

// Mean Earth radius in km, used by the haversine formula in DistanciaKm.
constexpr double kRaioTerraKm = 6371.0;

// A number with the decimal comma, at most `casas` decimals and no trailing zeros.
std::string ComVirgula(double v, int casas) { return DecimalSemZeros(v, casas, ',', true); }

}  // namespace

bool ForaDoTerritorio(const ContornosEstados& contornos, double latitudeGraus, double longitudeGraus) {
  return !contornos.Localiza(latitudeGraus, longitudeGraus).has_value();
}

std::optional<std::string> AvisoEstacaoForaDoBrasil(const ContornosEstados& contornos, const tRad& estacao) {
  // Records hold hundredths of a degree: -2353 becomes -23.53.
  const double latitude = estacao.latitude / 100.0, longitude = estacao.longitude / 100.0;
  if (!ForaDoTerritorio(contornos, latitude, longitude)) return std::nullopt;
  // Always two decimals with a comma, unlike ComVirgula, which drops trailing zeros: -23.5 is
  // written "-23,50".
  auto graus = [](double v) {
    std::string t = TextoFixo(v, 2);
    for (char& c : t)
      if (c == '.') c = ',';
    return t;
  };
  return "A estação " + estacao.nome + " (latitude " + graus(latitude) + ", longitude " + graus(longitude) +
         ", positiva a oeste) fica fora do território brasileiro. O banco de dados é de estações do Brasil: os "
         "mapas não a mostram no lugar dela, e a interpolação a usaria para pontos do Brasil.";
}

double DistanciaKm(double lat1, double lon1, double lat2, double lon2) {
  const double p1 = lat1 * kGrausParaRadDuplo, p2 = lat2 * kGrausParaRadDuplo;
  const double dp = p2 - p1, dl = (lon2 - lon1) * kGrausParaRadDuplo;
  // Haversine term; the min(1.0, …) keeps rounding from pushing sqrt(a) just above 1 for nearly
  // antipodal points, where asin would return NaN.
  const double a = std::sin(dp / 2) * std::sin(dp / 2) + std::cos(p1) * std::cos(p2) * std::sin(dl / 2) * std::sin(dl / 2);
  return 2 * kRaioTerraKm * std::asin(std::min(1.0, std::sqrt(a)));
}

std::optional<EstacaoDistante> EstacaoMaisProximaKm(std::span<const tRad> estacoes, int latitude, int longitude) {
  std::optional<EstacaoDistante> melhor;
  for (std::size_t i = 0; i < estacoes.size(); ++i) {
    const double km =
        DistanciaKm(latitude / 100.0, longitude / 100.0, estacoes[i].latitude / 100.0, estacoes[i].longitude / 100.0);
    // The strict < keeps the first station on a tie; the position stored is i + 1, so it is
    // 1-based.
    if (!melhor || km < melhor->km) melhor = EstacaoDistante{static_cast<int>(i + 1), km};
  }
  return melhor;
}

std::optional<std::string> AvisoEstacaoDistante(std::span<const tRad> estacoes, int latitude, int longitude) {
  const auto p = EstacaoMaisProximaKm(estacoes, latitude, longitude);
  // A distance of exactly 50 km gets no warning, and neither does an empty list.
  if (!p || p->km <= kDistanciaAvisoKm) return std::nullopt;
  const tRad& e = estacoes[static_cast<std::size_t>(p->posicao - 1)];
  // The distance is rounded to whole km: 73.6 is shown as 74.
  return "A estação mais próxima (" + e.nome + ") fica a " + std::to_string(std::lround(p->km)) +
         " km do ponto escolhido, mais de " + ComVirgula(kDistanciaAvisoKm, 0) +
         " km: os valores interpolados podem não representar bem o local.";
}

std::optional<std::string> PerguntaLongitudeOeste(double longitudeGraus) {
  // Written as !(x < 0) so that zero, positive values and NaN all return nothing.
  if (!(longitudeGraus < 0)) return std::nullopt;
  const double oeste = -longitudeGraus;
  // For example, -46.63 becomes 46.63, which lies within 28.8..74, so the question is asked; -80
  // becomes 80, outside the span, so nothing is returned.
  if (oeste < kLongitudeLesteBrasil || oeste > kLongitudeOesteBrasil) return std::nullopt;
  return "A longitude " + ComVirgula(longitudeGraus, 6) +
         " é negativa, mas neste programa a longitude é positiva a oeste de Greenwich (todo o Brasil tem "
         "longitude positiva). Quis dizer " +
         ComVirgula(oeste, 6) + " (oeste)?";
}

int EstadoDaPosicao(const Estados& estados, const ContornosEstados* contornos, int latitude, int longitude) {
  if (contornos) {
    // The outline is tried first; its unit name is matched against states 1..kNumEstados. An
    // outline with no unit, or with no state of that name, falls through to the rectangles.
    if (const auto onde = contornos->Localiza(latitude / 100.0, longitude / 100.0); onde && onde->unidade)
      for (int k = 1; k <= Estados::kNumEstados; ++k)
        if (estados(k).nome == onde->unidade->nome) return k;
  }
  // Fallback: among the states whose limit rectangle holds the point, the smallest area wins, and
  // a tie keeps the lower index. A point in no rectangle gives 0.
  int achado = 0;
  long long menorArea = 0;
  for (int k = 1; k <= Estados::kNumEstados; ++k) {
    const InfEstados& e = estados(k);
    if (!DentroDoEstado(e, latitude, longitude)) continue;
    // West is positive, so LimOeste - LimLeste is the width; the product is taken in long long.
    const long long area = static_cast<long long>(e.LimNorte - e.LimSul) * (e.LimOeste - e.LimLeste);
    if (achado == 0 || area < menorArea) {
      achado = k;
      menorArea = area;
    }
  }
  return achado;
}

// A blank name, or the interpolated name, means there is no stored station to alter.
bool EntradaDeEstacaoNova(std::string_view nome) { return SemBrancos(nome).empty() || EhNomeInterpolado(nome); }

std::optional<std::string> MotivoNomeSemConfirma(std::string_view nome) {
  if (NomeHabilitaConfirma(nome)) return std::nullopt;
  // NomeHabilitaConfirma has already rejected the name, so a name that is not blank is taken as
  // the interpolated one.
  if (SemBrancos(nome).empty()) return std::string("Confirmar: escolha primeiro um local no mapa.");
  return std::string(
      "Confirmar: um ponto estimado chama-se \"Interpolado\"; dê-lhe um nome pela Entrada manual "
      "(Incluir) para poder confirmar.");
}

std::optional<std::string> MotivoLocalIncompleto(const tRad& l) {
  // Months are checked in order, and within each month radiation, humidity, maximum, mean and
  // minimum in that order; the first zero found is reported.
  for (int m = 1; m <= 12; ++m) {
    const char* falta = nullptr;
    if (l.Rad(m) == 0)
      falta = "a radiação";
    else if (l.URel(m) == 0)
      falta = "a umidade relativa";
    else if (l.TMax(m) == 0)
      falta = "a temperatura máxima";
    else if (l.TMed(m) == 0)
      falta = "a temperatura média";
    else if (l.TMin(m) == 0)
      falta = "a temperatura mínima";
    if (falta)
      return std::string("Confirmar: falta ") + falta + " de " + NomeDoMes(m) +
             " (valor 0); os 60 valores mensais do local devem ser diferentes de 0.";
  }
  return std::nullopt;
}

}  // namespace quorvant
