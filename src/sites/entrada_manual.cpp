#include "sites/entrada_manual.h"

#include <cmath>
#include <limits>

#include "core/conversao.h"

namespace quorvant {

namespace {

char Minuscula(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IguaisSemCaixa(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Minuscula(a[i]) != Minuscula(b[i])) return false;
  return true;
}

bool Dentro(double v, double minimo, double maximo) { return v >= minimo && v <= maximo; }

}  // namespace

std::optional<ErroEntradaManual> ValidaEntradaManual(const TextosEntradaManual& t) {
  if (SemBrancos(t.nome).empty()) return ErroEntradaManual{CampoManual::Nome, 0, kMensagemEstacaoSemNome};
  for (int m = 1; m <= 12; ++m) {
    const auto i = static_cast<std::size_t>(m - 1);
    const struct {
      CampoManual campo;
      const std::string& texto;
      double minimo, maximo;
    } caixas[] = {{CampoManual::URel, t.urel[i], 0, 100},
                  {CampoManual::TMin, t.tmin[i], -50, 60},
                  {CampoManual::TMed, t.tmed[i], -50, 60},
                  {CampoManual::TMax, t.tmax[i], -50, 60},
                  {CampoManual::Rad, t.rad[i], 0, 10}};
    for (const auto& c : caixas)
      if (!Dentro(ConverteNumero(c.texto), c.minimo, c.maximo)) return ErroEntradaManual{c.campo, m, kMensagemValorInvalido};
  }
  return std::nullopt;
}

std::optional<double> LeCoordenada(std::string_view texto, bool latitude) {
  if (!EhNumero(texto)) return std::nullopt;
  const double graus = ConverteNumero(texto);
  const double limite = latitude ? 90.0 : 180.0;
  if (!std::isfinite(graus) || !Dentro(graus, -limite, limite)) return std::nullopt;
  return graus;
}

Resultado<std::pair<int16_t, int16_t>> LeCoordenadas(std::string_view latitude, std::string_view longitude) {
  const auto lat = LeCoordenada(latitude, true);
  const auto lon = LeCoordenada(longitude, false);
  if (!lat || !lon) return Resultado<std::pair<int16_t, int16_t>>::falha(kMensagemCoordenadasInvalidas);
  return Resultado<std::pair<int16_t, int16_t>>::ok(
      {static_cast<int16_t>(ArredondaPar(*lat * 100.0)), static_cast<int16_t>(ArredondaPar(*lon * 100.0))});
}

Resultado<tRad> MontaRegistroManual(const TextosEntradaManual& t) {
  auto posicao = LeCoordenadas(t.latitude, t.longitude);
  if (!posicao) return Resultado<tRad>::falha(posicao.erro());
  tRad r;
  r.nome = t.nome;
  r.latitude = posicao->first;
  r.longitude = posicao->second;
  for (int m = 1; m <= 12; ++m) {
    const auto i = static_cast<std::size_t>(m - 1);
    r.Rad(m, static_cast<float>(ConverteNumero(t.rad[i])));
    r.TMax(m, static_cast<float>(ConverteNumero(t.tmax[i])));
    r.TMed(m, static_cast<float>(ConverteNumero(t.tmed[i])));
    r.TMin(m, static_cast<float>(ConverteNumero(t.tmin[i])));
    r.URel(m, static_cast<int16_t>(ArredondaPar(ConverteNumero(t.urel[i]))));
  }
  return Resultado<tRad>::ok(r);
}

bool EhNomeInterpolado(std::string_view nome) { return IguaisSemCaixa(SemBrancos(nome), kNomeInterpolado); }

bool NomeHabilitaConfirma(std::string_view nome) { return !SemBrancos(nome).empty() && !EhNomeInterpolado(nome); }

bool EhEstacaoExistente(int numEstacoes, std::string_view novoNome, std::string_view nomeAtual) {
  return numEstacoes >= 1 && IguaisSemCaixa(SemBrancos(novoNome), SemBrancos(nomeAtual));
}

}  // namespace quorvant
