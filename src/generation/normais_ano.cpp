/*
 * Writes and reads the key=value record of monthly normals beside a climate-year file, and builds
 * those normals from a site record. Writing and reading walk the same key table, each entry
 * pointing at one monthly array. A record is accepted only when its year mark equals the mark
 * computed from the year file now on disk.
 */
#include "generation/normais_ano.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "core/arquivo_atomico.h"
#include "core/latin1.h"
#include "core/leitura_limitada.h"
#include "generation/modelos_geracao.h"

namespace quorvant {

namespace {

constexpr const char* kTitulo = "Quorvant 2 - normais do ano climático";
constexpr std::string_view kExtensao = ".normais";
constexpr std::uintmax_t kTamanhoMaximo = 8192;

using Mensal = NormaisMensais::Mensal;

// Exactly one of the two member pointers is set: doAno for arrays held directly in NormaisDoAno,
// normal for those inside its normais member.
struct Chave {
  const char* nome;
  Mensal NormaisDoAno::*doAno;
  Mensal NormaisMensais::*normal;
};

Mensal* Campo(NormaisDoAno& n, const Chave& c) { return c.doAno ? &(n.*c.doAno) : &(n.normais.*c.normal); }
const Mensal* Campo(const NormaisDoAno& n, const Chave& c) { return c.doAno ? &(n.*c.doAno) : &(n.normais.*c.normal); }

constexpr Chave kChaves[] = {
    {"orvalho", nullptr, &NormaisMensais::tOrvalhoC},
    {"vento", nullptr, &NormaisMensais::ventoMs},
    {"direcao_vento", nullptr, &NormaisMensais::direcaoVentoGraus},
    {"pressao_nivel_mar", nullptr, &NormaisMensais::pressaoNivelMarHpa},
    {"nebulosidade", nullptr, &NormaisMensais::nebulosidadeDecimos},
    {"precipitacao", nullptr, &NormaisMensais::precipitacaoMm},
    {"umidade", &NormaisDoAno::umidadePct, nullptr},
    {"umidade_12utc", nullptr, &NormaisMensais::umidade12UtcPct},
    {"umidade_18utc", nullptr, &NormaisMensais::umidade18UtcPct},
    {"umidade_24utc", nullptr, &NormaisMensais::umidade24UtcPct},
};

// Shortest text that reads back to the same double.
std::string Numero(double v) {
  // An unknown value (NaN) is written as "-", which LeNumero reads back as NaN.
  if (std::isnan(v)) return "-";
  char b[32];
  const auto r = std::to_chars(b, b + sizeof b, v);
  return std::string(b, r.ptr);
}

std::optional<double> LeNumero(std::string_view t) {
  if (t == "-") return std::nan("");
  double v = 0;
  const auto [fim, e] = std::from_chars(t.data(), t.data() + t.size(), v);
  // Text that is only partly numeric, empty or infinite rejects the value, and with it the whole
  // record.
  if (e != std::errc() || fim != t.data() + t.size() || t.empty() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::string_view Apara(std::string_view s) {
  while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' ')) s.remove_suffix(1);
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return s;
}

}  // namespace

NormaisDoAno NormaisDoLocal(const tRad& local) {
  NormaisDoAno n;
  n.normais = local.normais;
  for (int m = 1; m <= 12; ++m)
    if (local.URel(m) > 0) n.umidadePct[static_cast<size_t>(m - 1)] = local.URel(m);
  return n;
}

std::filesystem::path CaminhoNormaisAno(const std::filesystem::path& anoClimatico) {
  std::filesystem::path p = anoClimatico;
  // A year file that already ends in .normais gets the extension appended (a.normais ->
  // a.normais.normais), so the record never overwrites the year.
  if (p.extension() == kExtensao) return p += kExtensao;  // never the year itself
  return p.replace_extension(kExtensao);
}

std::optional<NormaisDoAno> LeNormaisAno(const std::filesystem::path& anoClimatico) {
  const ConteudoArquivo c = LeArquivoLimitado(CaminhoNormaisAno(anoClimatico), kTamanhoMaximo, "um registro de normais");
  if (!c) return std::nullopt;
  NormaisDoAno n;
  std::string marca;
  std::string_view resto = c.texto;
  while (!resto.empty()) {
    const size_t fim = resto.find('\n');
    const std::string_view l = Apara(resto.substr(0, fim));
    resto = fim == std::string_view::npos ? std::string_view() : resto.substr(fim + 1);
    const size_t igual = l.find('=');
    // Lines without '=', such as the title line and blank lines, are skipped.
    if (igual == std::string_view::npos) continue;
    const std::string_view chave = l.substr(0, igual), valor = l.substr(igual + 1);
    if (chave == "ano") {
      marca = std::string(valor);
    } else if (chave == "altitude") {
      const auto v = LeNumero(valor);
      if (!v) return std::nullopt;
      n.normais.altitudeM = *v;
    } else if (chave == "codigo_omm") {
      n.normais.codigoOmm = DeLatin1(valor);
    } else {
      // A key matching no table entry is ignored; a repeated key overwrites the earlier values.
      for (const Chave& k : kChaves) {
        if (chave != k.nome) continue;
        Mensal* m = Campo(n, k);
        std::string_view lista = valor;
        for (size_t i = 0; i < 12; ++i) {
          const size_t sep = lista.find(';');
          const auto v = LeNumero(lista.substr(0, sep));
          // Exactly twelve fields are required: each of the first eleven must end at a ';' and the
          // twelfth must not. With "1;2", field two has no ';' at i=1 and the record is refused;
          // with thirteen values the twelfth still finds a ';' and is refused.
          if (!v || (i < 11) == (sep == std::string_view::npos)) return std::nullopt;
          (*m)[i] = *v;
          lista = sep == std::string_view::npos ? std::string_view() : lista.substr(sep + 1);
        }
      }
    }
  }
  if (marca.empty() || marca != MarcaDoAno(anoClimatico)) return std::nullopt;
  return n;
}

Status GravaNormaisAno(const std::filesystem::path& anoClimatico, const NormaisDoAno& n) {
  const std::filesystem::path caminho = CaminhoNormaisAno(anoClimatico);
  if (n.Vazia()) {
    std::error_code ec;
    // Removing a record that does not exist is not an error, so an empty set with no old record
    // also succeeds.
    std::filesystem::remove(caminho, ec);
    if (ec) return Falha("Não foi possível remover o registro das normais " + caminho.string());
    return Sucesso();
  }
  std::string texto = ParaLatin1(kTitulo) + "\r\n";
  if (NormaisMensais::Tem(n.normais.altitudeM)) texto += "altitude=" + Numero(n.normais.altitudeM) + "\r\n";
  if (!n.normais.codigoOmm.empty()) {
    std::string codigo;
    // Line breaks in the code become spaces so it cannot split the record into extra lines.
    for (char ch : n.normais.codigoOmm) codigo += (ch == '\r' || ch == '\n') ? ' ' : ch;
    texto += "codigo_omm=" + ParaLatin1(codigo) + "\r\n";
  }
  for (const Chave& k : kChaves) {
    const Mensal& m = *Campo(n, k);
    // A key whose twelve months are all unknown is left out; reading then leaves that array at its
    // default.
    if (std::none_of(m.begin(), m.end(), [](double v) { return NormaisMensais::Tem(v); })) continue;
    texto += std::string(k.nome) + "=";
    for (size_t i = 0; i < 12; ++i) texto += (i ? ";" : "") + Numero(m[i]);
    texto += "\r\n";
  }
  // The mark is taken from the year file as it is now; an empty mark means the file could not be
  // read, and nothing is written.
  const std::string marca = MarcaDoAno(anoClimatico);
  if (marca.empty())
    return Falha("O registro das normais não foi gravado: o ano climático " + anoClimatico.string() + " não pôde ser lido.");
  texto += "ano=" + marca + "\r\n";
  return EscreveArquivoAtomico(caminho, texto);
}

Status CopiaNormaisAno(const std::filesystem::path& origem, const std::filesystem::path& destino) {
  std::error_code ec;
  // The same file needs nothing. Otherwise, including when equivalent reports an error and returns
  // false, the copy goes ahead.
  if (std::filesystem::equivalent(origem, destino, ec)) return Sucesso();
  // An origin without a readable record yields an empty set, which removes the destination's
  // record.
  return GravaNormaisAno(destino, LeNormaisAno(origem).value_or(NormaisDoAno{}));
}

}  // namespace quorvant
