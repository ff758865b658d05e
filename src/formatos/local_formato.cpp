#include "formatos/local_formato.h"

#include <cmath>

#include "core/texto_decimal.h"
#include "generation/formato_numerico.h"
#include "sites/contornos_estados.h"
#include "sites/fuso_horario.h"

namespace quorvant {

namespace {

Resultado<double> Coordenada(const std::string& texto, const char* nome, double limite) {
  const auto v = LeCampoNumerico(texto);
  if (!v || !std::isfinite(*v) || std::fabs(*v) > limite)
    return Resultado<double>::falha(std::string("A ") + nome + " do cabeçalho do ano climático não é um número entre " +
                                    TextoFixo(-limite, 0) + " e " + TextoFixo(limite, 0) + ": \"" + texto + "\"");
  return Resultado<double>::ok(*v);
}

}  // namespace

std::string PaisDoLocal(const LocalFormato& local) { return local.sigla.empty() ? local.paisArquivo : "BRA"; }

std::string CidadeDoLocal(const LocalFormato& local) {
  constexpr std::string_view kMarca = " (medido)";
  const std::string& nome = local.nome;
  if (nome.size() > kMarca.size() && nome.compare(nome.size() - kMarca.size(), kMarca.size(), kMarca) == 0)
    return nome.substr(0, nome.size() - kMarca.size());
  return nome;
}

Resultado<LocalFormato> LocalDoAno(const RotulosCabecalho& rotulos, const ContornosEstados* contornos,
                                   std::optional<int> fuso, std::string_view paisArquivo) {
  using R = Resultado<LocalFormato>;
  const auto latitude = Coordenada(rotulos.latitude, "latitude", 90);
  if (!latitude) return R::falha(latitude.erro());
  const auto longitude = Coordenada(rotulos.longitude, "longitude", 180);
  if (!longitude) return R::falha(longitude.erro());
  if (fuso && (*fuso < kFusoMinimo || *fuso > kFusoMaximo))
    return R::falha("O fuso horário deve ser um número inteiro de horas entre -12 e 14: " + std::to_string(*fuso));

  LocalFormato local;
  local.nome = rotulos.localidade;
  local.latitude = *latitude;
  local.longitude = *longitude;
  local.inclinacao = rotulos.inclinacao;
  local.azimute = rotulos.azimute;
  local.paisArquivo = std::string(paisArquivo);
  const auto onde = contornos ? contornos->Localiza(local.latitude, local.longitude) : std::nullopt;
  if (onde) local.sigla = onde->unidade->sigla;
  if (fuso) {
    local.fuso = *fuso;
  } else if (onde) {
    local.fuso = FusoHorarioBrasil(local.sigla, local.latitude, local.longitude);
  } else {
    return R::falha("O local do ano climático (latitude " + rotulos.latitude + ", longitude " + rotulos.longitude +
                    ") " + kForaDosEstados + ", e o fuso horário não pode ser determinado.");
  }
  return R::ok(std::move(local));
}

}  // namespace quorvant
