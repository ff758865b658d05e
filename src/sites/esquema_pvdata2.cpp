#include "sites/esquema_pvdata2.h"

#include <sqlite3.h>

#include <random>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "sites/campos_normais.h"
#include "sites/conexao_sqlite.h"

namespace quorvant {

namespace fs = std::filesystem;

namespace {

// The schema SQL is compiled in from pvdata2_schema.inc, which the include expects to hold a
// string literal.
constexpr std::string_view kEsquema =
#include "pvdata2_schema.inc"
    ;

std::string Minusculas(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return r;
}

std::string Aspas(std::string_view nome) { return "\"" + std::string(nome) + "\""; }

}  // namespace

std::string_view EsquemaPvdata2() { return kEsquema; }

Status CriaBancoVazio(const fs::path& arquivo) {
  std::error_code ec;
  // An existing destination is refused, so it is never overwritten.
  if (fs::exists(arquivo, ec)) return Falha("O arquivo " + arquivo.string() + " já existe.");
  std::random_device rd;
  fs::path temporario = arquivo;
  // A random suffix makes a clash with a temporary file left by an earlier run unlikely.
  temporario += ".novo-" + std::to_string(rd());
  Status s = [&]() -> Status {
    auto conexao = ConexaoSqlite::Abre(temporario, ModoAbertura::Criacao);
    if (!conexao) return Falha(conexao.erro());
    // One transaction: one write to disk instead of one per statement.
    std::string sql = "BEGIN;\n" + std::string(EsquemaPvdata2()) + "\nCOMMIT;\n";
    if (Status e = conexao->Executa(sql); !e)
      return Falha("Não foi possível criar o banco de dados " + arquivo.string() + ": " + e.erro());
    return Sucesso();
  }();
  if (s) {
    // The rename happens only after the schema was written. On any failure the temporary file is
    // removed, with its error ignored.
    fs::rename(temporario, arquivo, ec);
    if (ec) s = Falha("Não foi possível criar o banco de dados " + arquivo.string() + ": " + ec.message());
  }
  if (!s) fs::remove(temporario, ec);
  return s;
}

Status VerificaEsquema(const ConexaoSqlite& conexao) {
  struct Tabela {
    std::string_view nome;
    bool meses;
    bool opcional = false;
  };
  constexpr Tabela kTabelas[] = {
      {kTabelaRelacao, false},           {kTabelaRadiacao, true},          {kTabelaTemperaturaMaxima, true},
      {kTabelaTemperaturaMedia, true},   {kTabelaTemperaturaMinima, true}, {kTabelaUmidadeRelativa, true},
      {kTabelaInsolacao, false},         {kTabelaNebulosidade, false},     {kTabelaNormaisComplementares, false, true}};
  const std::string arquivo = conexao.arquivo().string();
  for (const Tabela& t : kTabelas) {
    // table_info returns one row per column, with the name in result column 1. A missing table
    // gives no rows rather than an error, hence the empty test below.
    auto consulta = conexao.Prepara("PRAGMA table_info(" + Aspas(t.nome) + ")");
    if (!consulta && conexao.Ocupado()) return Falha(conexao.TextoEmUso());
    if (!consulta) return Falha("O arquivo " + arquivo + " não é um banco de dados de estações válido (" + consulta.erro() + ").");
    std::set<std::string> colunas;
    int passo;
    // Passo gives 1 for a row; a negative value is an error, told apart below as a locked file or
    // a damaged one.
    while ((passo = consulta->Passo()) == 1) {
      const unsigned char* nome = sqlite3_column_text(consulta->get(), 1);
      if (nome) colunas.insert(Minusculas(reinterpret_cast<const char*>(nome)));
    }
    if (passo < 0 && conexao.Ocupado()) return Falha(conexao.TextoEmUso());
    if (passo < 0)
      return Falha("O arquivo " + arquivo + " não é um banco de dados de estações válido (" + conexao.UltimoErro() + ").");
    // The optional table may be absent, but once present it must have every column.
    if (colunas.empty() && t.opcional) continue;
    if (colunas.empty())
      return Falha("O banco de dados de estações " + arquivo + " não tem a tabela \"" + std::string(t.nome) + "\".");
    std::vector<std::string> exigidas;
    exigidas.reserve(1 + kColunasMeses.size());
    exigidas.emplace_back(kColunaEstacao);
    if (t.nome == kTabelaRelacao) {
      exigidas.emplace_back("latitude");
      exigidas.emplace_back("longitude");
    }
    if (t.meses)
      for (std::string_view mes : kColunasMeses) exigidas.emplace_back(mes);
    if (t.nome == kTabelaNormaisComplementares) {
      exigidas.emplace_back(kColunaAltitude);
      exigidas.emplace_back(kColunaCodigoOmm);
      for (const CampoNormal& c : kCamposNormais)
        for (std::string_view mes : kColunasMeses) exigidas.push_back(std::string(c.coluna) + "_" + std::string(mes));
    }
    for (const std::string& coluna : exigidas) {
      // Folding is ASCII-only, so non-ASCII letters such as the "ç" and "ã" of "Estação" must
      // match in case exactly.
      if (!colunas.count(Minusculas(coluna)))
        return Falha("A tabela \"" + std::string(t.nome) + "\" do banco de dados de estações " + arquivo +
                     " não tem a coluna \"" + std::string(coluna) + "\".");
    }
  }
  return Sucesso();
}

}  // namespace quorvant
