/*
 * Converts model choices to and from their text names, maps the two model sets to option values,
 * and reads, writes and copies the small key=value record kept beside a climate-year file. Writing
 * builds the lines from a RegistroModelos, then appends the year's mark (size plus FNV-1a hash of
 * its bytes) and writes atomically. Reading parses the lines and keeps them only if that mark
 * still matches the year on disk. Because of this, the year file must be in its final form before
 * its record is written or copied.
 */
#include "generation/modelos_geracao.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "core/arquivo_atomico.h"
#include "core/latin1.h"
#include "core/leitura_limitada.h"

namespace quorvant {

namespace {

constexpr const char* kTituloRegistro = "Quorvant 2 - modelos do ano climático";
constexpr std::string_view kExtensaoRegistro = ".modelos";
// A record is a few short lines; anything much larger is not one.
constexpr std::uintmax_t kTamanhoMaximoRegistro = 4096;

// Drops CR, LF and spaces at the end and spaces at the start of a line. Spaces around '=' are
// kept, so "semente = 42" has the key "semente ", which matches nothing and is ignored.
std::string_view SemFimDeLinha(std::string_view s) {
  while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' ')) s.remove_suffix(1);
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return s;
}

}  // namespace

std::string MarcaDoAno(const std::filesystem::path& anoClimatico) {
  // 64-bit FNV-1a: start from the offset basis, then for each byte XOR it in and multiply by the
  // prime. The hash and the byte count build up across blocks, so the result is the same whatever
  // the block size.
  uint64_t h = 14695981039346656037ull;
  std::uintmax_t tamanho = 0;
  // A pass over the file a block at a time: no copy of a year that may be many megabytes.
  const ConteudoArquivo c =
      LeArquivoLimitadoEmBlocos(anoClimatico, std::uintmax_t{256} << 20, "um ano climático", [&](std::string_view bloco) {
        tamanho += bloco.size();
        for (const char b : bloco) {
          // Cast to unsigned char so bytes above 127 hash the same whether char is signed or not.
          h ^= static_cast<unsigned char>(b);
          h *= 1099511628211ull;
        }
      });
  // A failed read, including a file over 256 MiB, gives an empty mark, and callers treat that as
  // unreadable.
  if (!c) return {};
  char hex[17];
  // Sixteen zero-padded hex digits, with a 17th byte for the terminator.
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  return std::to_string(tamanho) + ":" + hex;
}

std::string_view NomeModelo(ModeloDiario m) {
  switch (m) {
    case ModeloDiario::CeuClaro: return "ceu-claro";
    case ModeloDiario::Clima: return "clima";
    // Padrao and any other value give "padrao".
    default: return "padrao";
  }
}
std::string_view NomeModelo(ModeloHorario m) { return m == ModeloHorario::Autorregressivo ? "autorregressivo" : "padrao"; }
std::string_view NomeModelo(ModeloTemperatura m) {
  switch (m) {
    case ModeloTemperatura::Persistente: return "persistente";
    case ModeloTemperatura::Clima: return "clima";
    default: return "padrao";
  }
}

std::string_view NomeModelo(ModeloDifuso m) {
  switch (m) {
    case ModeloDifuso::Brl: return "brl";
    case ModeloDifuso::BrlSolBaixo: return "brl-sol-baixo";
    default: return "padrao";
  }
}

std::optional<ModeloDiario> ModeloDiarioPorNome(std::string_view nome) {
  if (nome == "padrao") return ModeloDiario::Padrao;
  if (nome == "ceu-claro") return ModeloDiario::CeuClaro;
  if (nome == "clima") return ModeloDiario::Clima;
  return std::nullopt;
}

std::optional<ModeloHorario> ModeloHorarioPorNome(std::string_view nome) {
  if (nome == "padrao") return ModeloHorario::Padrao;
  if (nome == "autorregressivo") return ModeloHorario::Autorregressivo;
  return std::nullopt;
}

std::optional<ModeloTemperatura> ModeloTemperaturaPorNome(std::string_view nome) {
  if (nome == "padrao") return ModeloTemperatura::Padrao;
  if (nome == "persistente") return ModeloTemperatura::Persistente;
  if (nome == "clima") return ModeloTemperatura::Clima;
  return std::nullopt;
}

std::optional<ModeloDifuso> ModeloDifusoPorNome(std::string_view nome) {
  if (nome == "padrao") return ModeloDifuso::Padrao;
  if (nome == "brl") return ModeloDifuso::Brl;
  if (nome == "brl-sol-baixo") return ModeloDifuso::BrlSolBaixo;
  return std::nullopt;
}

OpcoesModelo ModelosDoConjunto(ConjuntoModelos conjunto) {
  OpcoesModelo o;
  // The project set is just the default-constructed options.
  if (conjunto == ConjuntoModelos::Projeto) return o;
  // The recommended models, one line each; a model added as an option joins here.
  o.diario = ModeloDiario::Clima;
  o.horario = ModeloHorario::Autorregressivo;
  o.temperatura = ModeloTemperatura::Clima;
  o.difuso = ModeloDifuso::BrlSolBaixo;
  o.interanual = true;
  o.correcaoAltitude = true;
  return o;
}

std::optional<ConjuntoModelos> ConjuntoModelosPorNome(std::string_view nome) {
  if (nome == "projeto") return ConjuntoModelos::Projeto;
  if (nome == "recomendados") return ConjuntoModelos::Recomendados;
  return std::nullopt;
}

// Needs full equality, so options mixing the two sets, such as the recommended set with interanual
// off, belong to neither.
std::optional<ConjuntoModelos> ConjuntoDasOpcoes(const OpcoesModelo& opcoes) {
  for (ConjuntoModelos c : {ConjuntoModelos::Projeto, ConjuntoModelos::Recomendados})
    if (ModelosDoConjunto(c) == opcoes) return c;
  return std::nullopt;
}

std::filesystem::path CaminhoRegistroModelos(const std::filesystem::path& anoClimatico) {
  std::filesystem::path p = anoClimatico;
  // A year file that itself ends in .modelos gets the suffix added ("a.modelos" to
  // "a.modelos.modelos") instead of a replaced extension, which would name the year itself.
  // "DadosClima.met" becomes "DadosClima.modelos".
  if (p.extension() == kExtensaoRegistro) return p += kExtensaoRegistro;  // never the year itself
  return p.replace_extension(kExtensaoRegistro);
}

Resultado<RegistroModelos> LeRegistroModelos(const std::filesystem::path& anoClimatico) {
  using R = Resultado<RegistroModelos>;
  const std::filesystem::path caminho = CaminhoRegistroModelos(anoClimatico);
  std::error_code ec;
  // An existence check that fails with an error is treated like no record, giving the defaults
  // with no seed.
  if (!std::filesystem::exists(caminho, ec)) return R::ok({});
  const std::string erro = "O registro dos modelos do ano climático (" + caminho.filename().string() + ") ";
  // On error file_size returns the largest uintmax_t, so a size that cannot be read also fails
  // this test.
  if (!std::filesystem::is_regular_file(caminho, ec) || std::filesystem::file_size(caminho, ec) > kTamanhoMaximoRegistro)
    return R::falha(erro + "não é um arquivo de registro válido.");
  std::ifstream in(caminho, std::ios::binary);
  if (!in) return R::falha(erro + "não pôde ser lido.");
  RegistroModelos r;
  std::string marca;
  std::string linha;
  // Keys are handled in file order, and a repeated key overwrites the earlier value.
  while (std::getline(in, linha)) {
    const std::string_view l = SemFimDeLinha(linha);
    const size_t igual = l.find('=');
    if (igual == std::string_view::npos) continue;  // the title line and blank lines
    const std::string_view chave = l.substr(0, igual), valor = l.substr(igual + 1);
    if (chave == "modelo_horario") {
      const auto m = ModeloHorarioPorNome(valor);
      if (!m) return R::falha(erro + "tem um modelo horário desconhecido: " + DeLatin1(valor));
      r.modelos.horario = *m;
    } else if (chave == "modelo_temperatura") {
      const auto m = ModeloTemperaturaPorNome(valor);
      if (!m) return R::falha(erro + "tem um modelo de temperatura desconhecido: " + DeLatin1(valor));
      r.modelos.temperatura = *m;
    } else if (chave == "modelo_difuso") {
      const auto m = ModeloDifusoPorNome(valor);
      if (!m) return R::falha(erro + "tem um modelo difuso desconhecido: " + DeLatin1(valor));
      r.modelos.difuso = *m;
    } else if (chave == "modelo_diario") {
      const auto m = ModeloDiarioPorNome(valor);
      if (!m) return R::falha(erro + "tem um modelo diário desconhecido: " + DeLatin1(valor));
      r.modelos.diario = *m;
    } else if (chave == "variabilidade_interanual") {
      if (valor != "sim" && valor != "nao")
        return R::falha(erro + "tem um valor inválido de variabilidade_interanual (sim ou nao): " + DeLatin1(valor));
      r.modelos.interanual = valor == "sim";
    } else if (chave == "correcao_altitude") {
      if (valor != "sim" && valor != "nao")
        return R::falha(erro + "tem um valor inválido de correcao_altitude (sim ou nao): " + DeLatin1(valor));
      r.modelos.correcaoAltitude = valor == "sim";
    } else if (chave == "semente") {
      uint64_t s = 0;
      // Must consume the whole value as a uint64: "-1", "+5", "42x" and values past 2^64−1 are all
      // refused.
      const auto [fim, e] = std::from_chars(valor.data(), valor.data() + valor.size(), s);
      if (e != std::errc() || fim != valor.data() + valor.size() || valor.empty())
        return R::falha(erro + "tem uma semente inválida: " + DeLatin1(valor));
      r.semente = s;
    } else if (chave == "ano") {
      marca = std::string(valor);
    }
  }
  // A record written for another year (or another version of this one) says nothing of it.
  if (marca.empty() || marca != MarcaDoAno(anoClimatico)) {
    RegistroModelos outro;
    outro.outroAno = true;
    return R::ok(outro);
  }
  return R::ok(r);
}

Status GravaRegistroModelos(const std::filesystem::path& anoClimatico, const RegistroModelos& registro) {
  const std::filesystem::path caminho = CaminhoRegistroModelos(anoClimatico);
  // A default chain with no seed needs no record. Removing a file that does not exist reports no
  // error, so this succeeds when there was none.
  if (!registro.Necessario()) {
    std::error_code ec;
    std::filesystem::remove(caminho, ec);
    if (ec) return Falha("Não foi possível remover o registro dos modelos " + caminho.string());
    return Sucesso();
  }
  // Horario and temperatura are always written; the other keys only when not default, matching
  // what LeRegistroModelos assumes when a key is absent. outroAno is never written.
  std::string texto = ParaLatin1(kTituloRegistro) + "\r\n";
  texto += "modelo_horario=" + std::string(NomeModelo(registro.modelos.horario)) + "\r\n";
  texto += "modelo_temperatura=" + std::string(NomeModelo(registro.modelos.temperatura)) + "\r\n";
  if (registro.modelos.difuso != ModeloDifuso::Padrao)
    texto += "modelo_difuso=" + std::string(NomeModelo(registro.modelos.difuso)) + "\r\n";
  if (registro.modelos.diario != ModeloDiario::Padrao)
    texto += "modelo_diario=" + std::string(NomeModelo(registro.modelos.diario)) + "\r\n";
  if (registro.modelos.interanual) texto += "variabilidade_interanual=sim\r\n";
  if (registro.modelos.correcaoAltitude) texto += "correcao_altitude=sim\r\n";
  if (registro.semente) texto += "semente=" + std::to_string(*registro.semente) + "\r\n";
  // The mark comes from the year file as it is now. If the year is rewritten later, the record
  // becomes an outroAno one.
  const std::string marca = MarcaDoAno(anoClimatico);
  if (marca.empty()) return Falha("O registro dos modelos não foi gravado: o ano climático " + anoClimatico.string() +
                                  " não pôde ser lido.");
  texto += "ano=" + marca + "\r\n";
  return EscreveArquivoAtomico(caminho, texto);
}

Status CopiaRegistroModelos(const std::filesystem::path& origem, const std::filesystem::path& destino) {
  std::error_code ec;
  // If the check fails, for instance because the destination does not exist yet, equivalent
  // returns false and the copy goes ahead.
  if (std::filesystem::equivalent(origem, destino, ec)) return Sucesso();
  // An origin with no record, or one for another year, reads as not Necessario, so the write below
  // removes the destination's record. The new mark is computed from destino's bytes.
  auto registro = LeRegistroModelos(origem);
  if (!registro) return Falha(registro.erro());
  return GravaRegistroModelos(destino, *registro);
}

// Horario and temperatura are always named, with the accented "padrão" here rather than the
// record's "padrao"; the other parts appear only when not default.
std::string DescricaoModelos(const RegistroModelos& registro) {
  std::string s = "modelo horário " +
                  std::string(registro.modelos.horario == ModeloHorario::Autorregressivo ? "autorregressivo" : "padrão") +
                  ", modelo de temperatura " +
                  std::string(registro.modelos.temperatura == ModeloTemperatura::Persistente ? "persistente"
                              : registro.modelos.temperatura == ModeloTemperatura::Clima    ? "do clima do local"
                                                                                             : "padrão");
  if (registro.modelos.difuso == ModeloDifuso::Brl) s += ", modelo difuso BRL";
  if (registro.modelos.difuso == ModeloDifuso::BrlSolBaixo) s += ", modelo difuso BRL com sol baixo";
  if (registro.modelos.diario == ModeloDiario::CeuClaro) s += ", modelo diário de céu claro";
  if (registro.modelos.diario == ModeloDiario::Clima) s += ", modelo diário do clima do local";
  if (registro.modelos.interanual) s += ", variabilidade interanual";
  if (registro.modelos.correcaoAltitude) s += ", correção de altitude";
  if (registro.semente) s += ", semente " + std::to_string(*registro.semente);
  return s;
}

}  // namespace quorvant
