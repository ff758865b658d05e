#include "cli/ano_do_comando.h"

#include <charconv>

#include "core/unidades.h"

namespace quorvant::cli {

namespace {

// The shortest text that reads back as the same single-precision value.
std::string Texto(float v) {
  char buf[32];
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

}  // namespace

Resultado<OpcoesAbertura> OpcoesDeAbertura(const Argumentos& a) {
  using R = Resultado<OpcoesAbertura>;
  const auto inclinacao = NumeroNaFaixa(a, "--inclinacao", "45", 0, 90, "0 e 90 graus");
  const auto azimute = NumeroNaFaixa(a, "--azimute", "0", -180, 180, "-180 e 180 graus");
  const auto albedo = NumeroNaFaixa(a, "--albedo", "20", 0, 100, "0 e 100 %");
  const auto latitude = NumeroNaFaixa(a, "--latitude", "0", -90, 90, "-90 e 90 graus");
  const auto longitude = NumeroNaFaixa(a, "--longitude", "0", -180, 180, "-180 e 180 graus");
  for (const auto* n : {&inclinacao, &azimute, &albedo, &latitude, &longitude})
    if (!*n) return R::falha(n->erro());
  if (a.Tem("--latitude") != a.Tem("--longitude")) return R::falha("--latitude e --longitude vão juntas");
  OpcoesAbertura o;
  // Degrees become radians as the surface boxes give them.
  o.superficie.inclinacao = static_cast<float>(inclinacao->valor) * kGrausParaRad;
  o.superficie.azimute = static_cast<float>(azimute->valor) * kGrausParaRad;
  o.superficie.albedo = albedo->valor / 100.0;
  if (a.Tem("--latitude")) {
    o.latitude = latitude->valor;
    o.longitude = longitude->valor;
  }
  return R::ok(o);
}

Resultado<AnoAberto> AbreAnoDoComando(const std::filesystem::path& arquivo, const Argumentos& a,
                                      const OpcoesAbertura& opcoes) {
  auto aberto = AbreAnoClimatico(arquivo, opcoes);
  if (aberto && !aberto->Medido())
    for (const char* opcao : {"--inclinacao", "--azimute", "--albedo"})
      if (a.Tem(opcao))
        return Resultado<AnoAberto>::falha(std::string(opcao) +
                                           " vale só para um ano medido: o ano climático " + aberto->arquivo +
                                           " já tem a sua superfície (use reorientar para mudá-la).");
  return aberto;
}

void EscreveRegistro(std::ostream& out, const tRad& r) {
  out << r.nome << "\n";
  for (int m = 1; m <= 12; ++m)
    out << m << ',' << Texto(r.Rad(m)) << ',' << Texto(r.TMax(m)) << ',' << Texto(r.TMed(m)) << ','
        << Texto(r.TMin(m)) << ',' << r.URel(m) << "\n";
}

}  // namespace quorvant::cli
