/*
 * Turns a climate year's header into the program's site record and derives the country and the
 * city written to files. LocalDoAno first checks both coordinates and any given zone. It then
 * copies the name and the surface labels and looks the point up in the state outlines when they
 * are given. The zone comes from the argument, else from the state found, and fails without
 * either. PaisDoLocal and CidadeDoLocal read the finished record.
 */
#include "formatos/local_formato.h"

#include <cmath>

#include "core/texto_decimal.h"
#include "generation/formato_numerico.h"
#include "sites/contornos_estados.h"
#include "sites/fuso_horario.h"

namespace quorvant {

namespace {

Resultado<double> Coordenada(double valor, const char* nome, double limite) {
  // NaN, infinity or anything beyond ±limite fails; the message shows the bounds with no decimals.
  if (!std::isfinite(valor) || std::fabs(valor) > limite)
    return Resultado<double>::falha(std::string("A ") + nome + " do cabeçalho do ano climático não é um número entre " +
                                    TextoFixo(-limite, 0) + " e " + TextoFixo(limite, 0) + ": \"" +
                                    TextoNumeroCabecalho(valor) + "\"");
  return Resultado<double>::ok(valor);
}

}  // namespace

// A unit found by the lookup takes precedence over the file's own country.
std::string PaisDoLocal(const LocalFormato& local) { return local.sigla.empty() ? local.paisArquivo : "BRA"; }

std::string CidadeDoLocal(const LocalFormato& local) {
  constexpr std::string_view kMarca = " (medido)";
  const std::string& nome = local.nome;
  // The mark is cut only from a longer name, so a name that is just the mark stays as it is.
  if (nome.size() > kMarca.size() && nome.compare(nome.size() - kMarca.size(), kMarca.size(), kMarca) == 0)
    return nome.substr(0, nome.size() - kMarca.size());
  return nome;
}

Resultado<LocalFormato> LocalDoAno(const CabecalhoAno& cabecalho, const ContornosEstados* contornos,
                                   std::optional<int> fuso, std::string_view paisArquivo) {
  using R = Resultado<LocalFormato>;
  const auto latitude = Coordenada(cabecalho.latitudeGraus, "latitude", 90);
  if (!latitude) return R::falha(latitude.erro());
  const auto longitude = Coordenada(cabecalho.longitudeGraus, "longitude", 180);
  if (!longitude) return R::falha(longitude.erro());
  if (fuso && (*fuso < kFusoMinimo || *fuso > kFusoMaximo))
    return R::falha("O fuso horário deve ser um número inteiro de horas entre -12 e 14: " + std::to_string(*fuso));

  // elevacao and codigo keep their defaults here.
  LocalFormato local;
  local.nome = cabecalho.nome;
  local.latitude = *latitude;
  local.longitude = *longitude;
  local.inclinacao = TextoNumeroCabecalho(cabecalho.superficie.inclinacaoGraus);
  local.azimute = TextoNumeroCabecalho(cabecalho.superficie.azimuteGraus);
  local.paisArquivo = std::string(paisArquivo);
  // Without outlines onde stays empty, so the zone must then come from fuso.
  const auto onde = contornos ? contornos->Localiza(local.latitude, local.longitude) : std::nullopt;
  if (onde) local.sigla = onde->unidade->sigla;
  if (fuso) {
    local.fuso = *fuso;
  } else if (onde) {
    local.fuso = FusoHorarioBrasil(local.sigla, local.latitude, local.longitude);
  } else {
    return R::falha("O local do ano climático (latitude " + TextoNumeroCabecalho(cabecalho.latitudeGraus) +
                    ", longitude " + TextoNumeroCabecalho(cabecalho.longitudeGraus) +
                    ") " + kForaDosEstados + ", e o fuso horário não pode ser determinado.");
  }
  return R::ok(std::move(local));
}

}  // namespace quorvant
