/*
 * Checks and converts the boxes of the manual station entry and compares station names.
 * ValidaEntradaManual checks the texts: first the name, then the readability of the optional boxes
 * and the code. It then hands the numbers to ValidaValoresMensais, which applies
 * ValidaValorMensal's range rules and the cross-checks month by month. MontaRegistroManual builds
 * the record from the same texts without repeating those value checks. CampoDaNormal and
 * NormalDoCampo tie the enum to kCamposNormais by offset from PontoOrvalho.
 */
#include "sites/entrada_manual.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/calendario.h"
#include "core/conversao.h"
#include "sites/campos_normais.h"

namespace quorvant {

namespace {

// Only A to Z are folded; every other byte, including the bytes of UTF-8 letters, passes
// unchanged.
char Minuscula(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IguaisSemCaixa(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Minuscula(a[i]) != Minuscula(b[i])) return false;
  return true;
}

bool Dentro(double v, double minimo, double maximo) { return v >= minimo && v <= maximo; }

// A value in a message, as Portuguese writes it: a decimal comma ("10,01").
std::string Numero(double v) {
  char texto[32];
  // %.6g keeps six significant digits: 10.01 shows as "10,01" and 1234567 as "1,23457e+06".
  std::snprintf(texto, sizeof texto, "%.6g", v);
  std::string t = texto;
  std::replace(t.begin(), t.end(), '.', ',');
  return t;
}

struct RegraCampo {
  const char* nome;
  double minimo, maximo;
  const char* unidade;
};

// A field of the other normals takes its name, range and unit from kCamposNormais. Any other field
// not listed in the switch, Rad among them, falls to the radiation rule.
RegraCampo Regra(CampoManual campo) {
  if (const int k = NormalDoCampo(campo); k >= 0) {
    const CampoNormal& c = kCamposNormais[static_cast<std::size_t>(k)];
    return {c.nome, c.minimo, c.maximo, c.unidade};
  }
  switch (campo) {
    case CampoManual::URel: return {"Umidade relativa", 0, 100, " %"};
    case CampoManual::TMin: return {"Temperatura mínima", -50, 60, " °C"};
    case CampoManual::TMed: return {"Temperatura média", -50, 60, " °C"};
    case CampoManual::TMax: return {"Temperatura máxima", -50, 60, " °C"};
    case CampoManual::Altitude: return {"Altitude", kAltitudeMinima, kAltitudeMaxima, " m"};
    default: return {"Radiação", 0, 10, " kWh/m² dia"};
  }
}

ErroEntradaManual Erro(CampoManual campo, int mes, std::string detalhe) {
  return ErroEntradaManual{campo, mes, kMensagemValorInvalido, std::move(detalhe)};
}

// An optional box of the other normals: empty is not known (NaN); otherwise a number.
std::optional<double> LeOpcional(const std::string& texto) {
  if (SemBrancos(texto).empty()) return NormaisMensais::kSemValor;
  // Text that is not a number yields no value at all, which the callers turn into a refusal or
  // into kSemValor.
  if (!EhNumero(texto)) return std::nullopt;
  return ConverteNumero(texto);
}

}  // namespace

CampoManual CampoDaNormal(std::size_t k) {
  // Relies on the enum listing the other normals in kCamposNormais order right after PontoOrvalho:
  // k = 0 is PontoOrvalho and k = 2 is DirecaoVento.
  return static_cast<CampoManual>(static_cast<int>(CampoManual::PontoOrvalho) + static_cast<int>(k));
}

int NormalDoCampo(CampoManual campo) {
  const int k = static_cast<int>(campo) - static_cast<int>(CampoManual::PontoOrvalho);
  // Fields before PontoOrvalho give a negative k, and fields at or past the table's end give k out
  // of range; both return -1.
  return k >= 0 && k < static_cast<int>(kCamposNormais.size()) ? k : -1;
}

std::optional<ErroEntradaManual> ValidaValorMensal(CampoManual campo, int mes, double valor) {
  const bool opcional = NormalDoCampo(campo) >= 0 || campo == CampoManual::Altitude;
  // Only the other normals and the altitude may be NaN. For the five main boxes NaN reaches
  // Dentro, where every comparison with NaN is false, so it is refused.
  if (opcional && std::isnan(valor)) return std::nullopt;
  const RegraCampo r = Regra(campo);
  if (Dentro(valor, r.minimo, r.maximo)) return std::nullopt;
  // With mes 0, as for the altitude, the message names no month.
  const std::string quando = mes >= 1 ? std::string(" de ") + NomeDoMes(mes) : std::string();
  return Erro(campo, mes,
              std::string(r.nome) + quando + ": " + Numero(valor) + " fora da faixa de " + Numero(r.minimo) + " a " +
                  Numero(r.maximo) + r.unidade + ".");
}

std::optional<ErroEntradaManual> ValidaValoresMensais(const ValoresMensais& v) {
  for (int m = 1; m <= 12; ++m) {
    const auto i = static_cast<std::size_t>(m - 1);
    // The order of this array is the order in which a month's boxes are refused.
    const std::pair<CampoManual, double> caixas[] = {{CampoManual::URel, v.urel[i]},
                                                     {CampoManual::TMin, v.tmin[i]},
                                                     {CampoManual::TMed, v.tmed[i]},
                                                     {CampoManual::TMax, v.tmax[i]},
                                                     {CampoManual::Rad, v.rad[i]}};
    for (const auto& [campo, valor] : caixas)
      if (auto erro = ValidaValorMensal(campo, m, valor)) return erro;
    // The generation cannot honour a month whose minimum is above its mean or whose mean
    // is above its maximum: it would write other means than those asked for.
    const std::string mes = std::string("Mês de ") + NomeDoMes(m) + ": a temperatura ";
    // Example: minimum 22 and mean 20 name TMin. Minimum 18, mean 25 and maximum 24 pass this test
    // and name TMax below.
    if (v.tmin[i] > v.tmed[i])
      return Erro(CampoManual::TMin, m,
                  mes + "mínima (" + Numero(v.tmin[i]) + ") é maior que a média (" + Numero(v.tmed[i]) +
                      "); deve valer mínima ≤ média ≤ máxima.");
    if (v.tmed[i] > v.tmax[i])
      return Erro(CampoManual::TMax, m,
                  mes + "média (" + Numero(v.tmed[i]) + ") é maior que a máxima (" + Numero(v.tmax[i]) +
                      "); deve valer mínima ≤ média ≤ máxima.");
    for (std::size_t k = 0; k < kCamposNormais.size(); ++k)
      if (auto erro = ValidaValorMensal(CampoDaNormal(k), m, (v.normais.*kCamposNormais[k].membro)[i])) return erro;
    // Air cannot hold more water than saturation: a month's mean dew point above its mean
    // temperature cannot be honoured by any hour.
    // A mean temperature of 0 is the program's "no value" and is not compared.
    const double orvalho = v.normais.tOrvalhoC[i];
    // An unknown dew point is NaN and compares false, so it passes.
    if (v.tmed[i] != 0 && orvalho > v.tmed[i])
      return Erro(CampoManual::PontoOrvalho, m,
                  std::string("Mês de ") + NomeDoMes(m) + ": o ponto de orvalho (" + Numero(orvalho) +
                      " °C) é maior que a temperatura média (" + Numero(v.tmed[i]) +
                      " °C); deve valer ponto de orvalho ≤ temperatura média.");
  }
  // The altitude is checked once, after every month, with mes 0.
  return ValidaValorMensal(CampoManual::Altitude, 0, v.normais.altitudeM);
}

std::string TextoErroEntradaManual(const ErroEntradaManual& erro) {
  // An error with no detail, such as the blank-name one, shows only its message.
  return erro.detalhe.empty() ? erro.mensagem : erro.mensagem + "\n" + erro.detalhe;
}

ValoresMensais ValoresDoRegistro(const tRad& r) {
  ValoresMensais v;
  for (int m = 1; m <= 12; ++m) {
    const auto i = static_cast<std::size_t>(m - 1);
    v.rad[i] = r.Rad(m);
    v.urel[i] = r.URel(m);
    v.tmax[i] = r.TMax(m);
    v.tmed[i] = r.TMed(m);
    v.tmin[i] = r.TMin(m);
  }
  v.normais = r.normais;
  return v;
}

std::optional<ErroEntradaManual> ValidaEntradaManual(const TextosEntradaManual& t) {
  // The name checks come first, so a blank name is reported before any bad value.
  if (SemBrancos(t.nome).empty()) return ErroEntradaManual{CampoManual::Nome, 0, kMensagemEstacaoSemNome, {}};
  if (TemCaractereDeControle(t.nome))
    return ErroEntradaManual{CampoManual::Nome, 0, MensagemCaractereDeControle("O nome da estação", t.nome), {}};
  ValoresMensais v;
  for (std::size_t i = 0; i < 12; ++i) {
    // These five boxes are not tested with EhNumero. Whatever ConverteNumero makes of the text
    // goes on to the range checks.
    v.rad[i] = ConverteNumero(t.rad[i]);
    v.urel[i] = ConverteNumero(t.urel[i]);
    v.tmax[i] = ConverteNumero(t.tmax[i]);
    v.tmed[i] = ConverteNumero(t.tmed[i]);
    v.tmin[i] = ConverteNumero(t.tmin[i]);
  }
  auto naoNumero = [](CampoManual campo, int mes, const std::string& texto) {
    const RegraCampo r = Regra(campo);
    const std::string quando = mes >= 1 ? std::string(" de ") + NomeDoMes(mes) : std::string();
    return Erro(campo, mes,
                std::string(r.nome) + quando + ": \"" + texto + "\" não é um número (deixe vazio se não souber).");
  };
  // The other normals are read field by field, then month by month. The first box that is neither
  // blank nor a number stops the check before any range is tested.
  for (std::size_t k = 0; k < kCamposNormais.size(); ++k)
    for (std::size_t i = 0; i < 12; ++i) {
      const std::string& texto = t.normais[k][i];
      const auto valor = LeOpcional(texto);
      if (!valor) return naoNumero(CampoDaNormal(k), static_cast<int>(i) + 1, texto);
      (v.normais.*kCamposNormais[k].membro)[i] = *valor;
    }
  const auto altitude = LeOpcional(t.altitude);
  if (!altitude) return naoNumero(CampoManual::Altitude, 0, t.altitude);
  v.normais.altitudeM = *altitude;
  // The code is tested after the texts of the normals and altitude but before every range check of
  // ValidaValoresMensais.
  if (TemCaractereDeControle(t.codigo))
    return ErroEntradaManual{CampoManual::Codigo, 0, MensagemCaractereDeControle("O código da estação", t.codigo), {}};
  return ValidaValoresMensais(v);
}

std::optional<double> LeCoordenada(std::string_view texto, bool latitude) {
  if (!EhNumero(texto)) return std::nullopt;
  const double graus = ConverteNumero(texto);
  const double limite = latitude ? 90.0 : 180.0;
  // isfinite refuses infinities and NaN. The bounds keep the hundredths within ±18000, inside
  // int16_t.
  if (!std::isfinite(graus) || !Dentro(graus, -limite, limite)) return std::nullopt;
  return graus;
}

std::optional<ErroEntradaManual> ValidaCoordenada(std::string_view texto, bool latitude) {
  if (LeCoordenada(texto, latitude)) return std::nullopt;
  const std::string detalhe = latitude ? "Latitude: \"" + std::string(texto) + "\" não é um número de -90 a 90 graus."
                                       : "Longitude: \"" + std::string(texto) +
                                             "\" não é um número de -180 a 180 graus (positiva a oeste).";
  return ErroEntradaManual{latitude ? CampoManual::Latitude : CampoManual::Longitude, 0, kMensagemCoordenadasInvalidas,
                           detalhe};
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
  // Only the coordinates are refused here; no monthly value is range-checked, as that is
  // ValidaEntradaManual's job.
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
    // Humidity is stored as a whole 16-bit percent, rounded half to even: 62.5 becomes 62.
    r.URel(m, static_cast<int16_t>(ArredondaPar(ConverteNumero(t.urel[i]))));
    for (std::size_t k = 0; k < kCamposNormais.size(); ++k)
      (r.normais.*kCamposNormais[k].membro)[i] = LeOpcional(t.normais[k][i]).value_or(NormaisMensais::kSemValor);
  }
  r.normais.altitudeM = LeOpcional(t.altitude).value_or(NormaisMensais::kSemValor);
  // The code is stored without surrounding blanks, while the name is kept as typed.
  r.normais.codigoOmm = SemBrancos(t.codigo);
  return Resultado<tRad>::ok(r);
}

bool MesmoNomeEstacao(std::string_view a, std::string_view b) {
  const std::string x = SemBrancos(a), y = SemBrancos(b);
  if (x.size() != y.size()) return false;
  for (std::size_t i = 0; i < x.size(); ++i) {
    char cx = Minuscula(x[i]), cy = Minuscula(y[i]);
    // UTF-8 of U+00C0..U+00DE (but U+00D7, the multiplication sign) is C3 80..9E; the
    // lower case letter is 0x20 further on.
    if (i > 0 && x[i - 1] == '\xC3' && y[i - 1] == '\xC3') {
      auto minuscula = [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x80 && u <= 0x9E && u != 0x97 ? static_cast<char>(u + 0x20) : c;
      };
      cx = minuscula(cx);
      cy = minuscula(cy);
    }
    if (cx != cy) return false;
  }
  return true;
}

bool EhNomeInterpolado(std::string_view nome) { return IguaisSemCaixa(SemBrancos(nome), kNomeInterpolado); }

bool NomeHabilitaConfirma(std::string_view nome) { return !SemBrancos(nome).empty() && !EhNomeInterpolado(nome); }

bool EhEstacaoExistente(int numEstacoes, std::string_view novoNome, std::string_view nomeAtual) {
  // With no stations every name counts as new, even one equal to the current name.
  return numEstacoes >= 1 && MesmoNomeEstacao(novoNome, nomeAtual);
}

}  // namespace quorvant
