/*
 * Reads and writes the SQLite station database. Each public entry opens through AbreVerificado,
 * which checks the schema first. Writes run inside EmTransacao, so a failing step rolls back
 * everything done before it. The relacao table holds each station's name and position, five
 * monthly tables keyed by name hold radiation, temperatures and humidity, and an optional table
 * holds the other normals. Rows are matched with the SQL function mesmo_nome. Positions are stored
 * in degrees and held in memory as int16 hundredths.
 */
#include "sites/banco_estacoes.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "core/conversao.h"
#include "sites/campos_normais.h"
#include "sites/conexao_sqlite.h"
#include "sites/esquema_pvdata2.h"
#include "sites/estimativa.h"
#include "sites/matrizes.h"

namespace quorvant {

namespace fs = std::filesystem;

namespace {

// Monthly tables in the order the save positions and writes them.
enum class Grandeza { Rad, TMin, TMed, TMax, URel };
// Pairs a monthly table with the record accessor that fills it, so writing and reading choose the
// accessor through one switch.
struct TabelaMensal {
  std::string_view nome;
  Grandeza grandeza;
};
// LeEstacoes prepares its monthly queries in this array's order and finds the quantity of query t
// through kTabelasGravacao[t], so reordering here keeps both in step.
constexpr std::array<TabelaMensal, 5> kTabelasGravacao = {{{kTabelaRadiacao, Grandeza::Rad},
                                                          {kTabelaTemperaturaMinima, Grandeza::TMin},
                                                          {kTabelaTemperaturaMedia, Grandeza::TMed},
                                                          {kTabelaTemperaturaMaxima, Grandeza::TMax},
                                                          {kTabelaUmidadeRelativa, Grandeza::URel}}};

// Tables emptied of a station, in the order of deletion.
constexpr std::array<std::string_view, 6> kTabelasExclusao = {kTabelaRadiacao,         kTabelaTemperaturaMaxima,
                                                              kTabelaTemperaturaMedia, kTabelaTemperaturaMinima,
                                                              kTabelaUmidadeRelativa,  kTabelaRelacao};

// Wraps a name in double quotes so it is read as an SQL identifier.
std::string Id(std::string_view nome) { return "\"" + std::string(nome) + "\""; }

std::string ListaMeses() {
  std::string s;
  // Quoted month columns separated by commas, in the order used for selected column indexes 0..11.
  for (std::size_t m = 0; m < kColunasMeses.size(); ++m) s += (m ? ", " : "") + Id(kColunasMeses[m]);
  return s;
}

// A value of the database in single precision; one that single precision cannot hold
// (infinite, or beyond about 3.4e38) reads as missing, 0.
float Simples(double v) { return std::fabs(v) <= std::numeric_limits<float>::max() ? static_cast<float>(v) : 0.0f; }

// NaN or infinity gives 0; other values are clamped and rounded half to even: 40000 gives 32767,
// 64.5 gives 64.
int16_t Int16Saturado(double v) {
  if (!std::isfinite(v)) return 0;
  v = std::clamp(v, -32768.0, 32767.0);
  return static_cast<int16_t>(ArredondaPar(v));
}

// The double whose shortest decimal text is that of the single value, so the file
// holds -30.03 rather than -30.030000686645508 and reads back as the same single.
double RealSimples(float f) {
  // A non-finite single becomes a quiet NaN double.
  if (!std::isfinite(f)) return std::numeric_limits<double>::quiet_NaN();
  char buf[32];
  // to_chars on a float writes the shortest text that reads back as the same float; parsing that
  // text as a double gives the short decimal.
  auto fim = std::to_chars(buf, buf + sizeof buf, f).ptr;
  double d = 0;
  std::from_chars(buf, fim, d);
  return d;
}

Resultado<ConexaoSqlite> AbreVerificado(const fs::path& banco, ModoAbertura modo) {
  auto conexao = ConexaoSqlite::Abre(banco, modo);
  // A failed open is passed on with its own error.
  if (!conexao) return conexao;
  // The connection is returned only when the schema check passes; otherwise the check's error
  // becomes the result.
  if (Status s = VerificaEsquema(*conexao); !s) return Resultado<ConexaoSqlite>::falha(s.erro());
  return conexao;
}

// The columns of the other normals after the name: Altitude, CodigoOMM, then each
// field's twelve months, in the order of kCamposNormais.
std::string ColunasNormais() {
  // This column order (Altitude at index 0, CodigoOMM at 1, then each field's twelve months) must
  // match the bindings in GravaNormaisNaConexao and the column reads in LeEstacoes.
  std::string s = Id(kColunaAltitude) + ", " + Id(kColunaCodigoOmm);
  for (const CampoNormal& c : kCamposNormais)
    for (std::string_view mes : kColunasMeses) s += ", " + Id(std::string(c.coluna) + "_" + std::string(mes));
  return s;
}

// Whether the database has the table of the other normals (older ones do not).
Resultado<bool> TemTabelaNormais(const ConexaoSqlite& c) {
  // The table name is compared without regard to case. Passo returns 1 for a row, 0 for none and a
  // negative value on error, so p == 1 means the table exists.
  auto q = c.Prepara("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE");
  if (!q) return Resultado<bool>::falha(q.erro());
  q->LigaTexto(1, kTabelaNormaisComplementares);
  const int p = q->Passo();
  if (p < 0) return Resultado<bool>::falha(c.UltimoErro());
  return Resultado<bool>::ok(p == 1);
}

// A stored value of the other normals: Null (or anything not a finite number) is unknown.
double ValorNormal(sqlite3_stmt* q, int coluna) {
  // Both NULL and any non-finite number become kSemValor.
  if (sqlite3_column_type(q, coluna) == SQLITE_NULL) return NormaisMensais::kSemValor;
  const double v = ValorNumerico(q, coluna);
  return std::isfinite(v) ? v : NormaisMensais::kSemValor;
}

Status FalhaGravacao(const ConexaoSqlite& c, std::string_view nome) {
  return Falha("Não foi possível gravar a estação \"" + std::string(nome) + "\" no banco de dados: " + c.UltimoErro());
}

bool TabelaMensalConhecida(std::string_view tabela) {
  return std::any_of(kTabelasGravacao.begin(), kTabelasGravacao.end(),
                     [&](const TabelaMensal& t) { return t.nome == tabela; });
}

// Deletes from the normals table, when it exists, then from every table in kTabelasExclusao; the
// first failure returns, and the caller's transaction undoes what was already deleted.
Status ApagaNaConexao(const ConexaoSqlite& c, std::string_view nome) {
  auto temNormais = TemTabelaNormais(c);
  if (!temNormais) return Falha("Não foi possível excluir a estação \"" + std::string(nome) + "\": " + temNormais.erro());
  if (*temNormais) {
    auto q = c.Prepara("DELETE FROM " + Id(kTabelaNormaisComplementares) + " WHERE mesmo_nome(\"Estação\", ?1)");
    if (!q) return Falha("Não foi possível excluir a estação \"" + std::string(nome) + "\": " + q.erro());
    q->LigaTexto(1, nome);
    if (q->Passo() < 0) return Falha("Não foi possível excluir a estação \"" + std::string(nome) + "\": " + c.UltimoErro());
  }
  for (std::string_view tabela : kTabelasExclusao) {
    auto q = c.Prepara("DELETE FROM " + Id(tabela) + " WHERE mesmo_nome(\"Estação\", ?1)");
    if (!q) return Falha("Não foi possível excluir a estação \"" + std::string(nome) + "\": " + q.erro());
    q->LigaTexto(1, nome);
    if (q->Passo() < 0) return Falha("Não foi possível excluir a estação \"" + std::string(nome) + "\": " + c.UltimoErro());
  }
  return Sucesso();
}

// The row of the other normals: replaced by the record's (none when it knows none). A
// database without the table keeps only the design's tables.
Status GravaNormaisNaConexao(const ConexaoSqlite& c, const tRad& r) {
  auto temNormais = TemTabelaNormais(c);
  if (!temNormais) return FalhaGravacao(c, r.nome);
  // A database without the normals table is left untouched and still counts as success.
  if (!*temNormais) return Sucesso();
  // The old row is deleted first, so a record whose normals are empty leaves no row at all.
  auto apaga = c.Prepara("DELETE FROM " + Id(kTabelaNormaisComplementares) + " WHERE mesmo_nome(\"Estação\", ?1)");
  if (!apaga) return FalhaGravacao(c, r.nome);
  apaga->LigaTexto(1, r.nome);
  if (apaga->Passo() < 0) return FalhaGravacao(c, r.nome);
  if (r.normais.Vazia()) return Sucesso();
  // One placeholder each for the name, altitude and code, plus twelve per field; with four fields
  // that would be 3 + 48 = 51.
  const int n = 3 + static_cast<int>(kCamposNormais.size() * kColunasMeses.size());
  std::string marcas;
  for (int i = 1; i <= n; ++i) marcas += (i > 1 ? ", ?" : "?") + std::to_string(i);
  auto q = c.Prepara("INSERT INTO " + Id(kTabelaNormaisComplementares) + " (" + Id(kColunaEstacao) + ", " +
                     ColunasNormais() + ") VALUES (" + marcas + ")");
  if (!q) return FalhaGravacao(c, r.nome);
  q->LigaTexto(1, r.nome);
  q->LigaReal(2, r.normais.altitudeM);
  if (r.normais.codigoOmm.empty())
    q->LigaReal(3, NormaisMensais::kSemValor);  // Null
  else
    q->LigaTexto(3, r.normais.codigoOmm);
  int i = 4;
  for (const CampoNormal& campo : kCamposNormais)
    for (double v : r.normais.*campo.membro) q->LigaReal(i++, v);
  if (q->Passo() < 0) return FalhaGravacao(c, r.nome);
  return Sucesso();
}

Status GravaNaConexao(const ConexaoSqlite& c, const tRad& r) {
  // Names with control characters are refused before any statement runs.
  if (TemCaractereDeControle(r.nome)) return Falha(MensagemCaractereDeControle("O nome da estação", r.nome));
  // Station row: edit the one found by name, else add it.
  auto edita = c.Prepara("UPDATE relacao SET \"Estação\" = ?1, latitude = ?2, longitude = ?3 WHERE mesmo_nome(\"Estação\", ?1)");
  if (!edita) return FalhaGravacao(c, r.nome);
  edita->LigaTexto(1, r.nome);
  // Hundredths go to degrees through a single-precision value: -2353 is stored as -23.53.
  edita->LigaReal(2, RealSimples(static_cast<float>(r.latitude / 100.0)));
  edita->LigaReal(3, RealSimples(static_cast<float>(r.longitude / 100.0)));
  if (edita->Passo() < 0) return FalhaGravacao(c, r.nome);
  // No changed row means no relacao entry matched the name, so a new one is inserted.
  if (sqlite3_changes(c.get()) == 0) {
    auto novo = c.Prepara("INSERT INTO relacao (\"Estação\", latitude, longitude) VALUES (?1, ?2, ?3)");
    if (!novo) return FalhaGravacao(c, r.nome);
    novo->LigaTexto(1, r.nome);
    novo->LigaReal(2, RealSimples(static_cast<float>(r.latitude / 100.0)));
    novo->LigaReal(3, RealSimples(static_cast<float>(r.longitude / 100.0)));
    if (novo->Passo() < 0) return FalhaGravacao(c, r.nome);
  }
  // Each monthly table is given a row for the name first, so the UPDATEs below always have a row
  // to change.
  for (const TabelaMensal& t : kTabelasGravacao)
    if (Status s = PosicionaEstacao(c, t.nome, r.nome); !s) return s;
  std::string colunas;
  for (std::size_t m = 0; m < kColunasMeses.size(); ++m)
    colunas += ", " + Id(kColunasMeses[m]) + " = ?" + std::to_string(m + 2);
  for (const TabelaMensal& t : kTabelasGravacao) {
    auto q = c.Prepara("UPDATE " + Id(t.nome) + " SET \"Estação\" = ?1" + colunas + " WHERE mesmo_nome(\"Estação\", ?1)");
    if (!q) return FalhaGravacao(c, r.nome);
    q->LigaTexto(1, r.nome);
    for (int m = 1; m <= 12; ++m) {
      switch (t.grandeza) {
        case Grandeza::Rad: q->LigaReal(m + 1, RealSimples(r.Rad(m))); break;
        case Grandeza::TMin: q->LigaReal(m + 1, RealSimples(r.TMin(m))); break;
        case Grandeza::TMed: q->LigaReal(m + 1, RealSimples(r.TMed(m))); break;
        case Grandeza::TMax: q->LigaReal(m + 1, RealSimples(r.TMax(m))); break;
        // Humidity is the one quantity bound as an integer.
        case Grandeza::URel: q->LigaInteiro(m + 1, r.URel(m)); break;
      }
    }
    if (q->Passo() < 0) return FalhaGravacao(c, r.nome);
  }
  // The normals are written last, in the same transaction.
  return GravaNormaisNaConexao(c, r);
}

// Opens for writing, runs `trabalho` inside one transaction and commits.
template <class F>
Status EmTransacao(const fs::path& banco, F trabalho) {
  // Opens for writing with the schema check; a failure returns before any transaction begins.
  auto conexao = AbreVerificado(banco, ModoAbertura::Escrita);
  if (!conexao) return Falha(conexao.erro());
  TransacaoSqlite transacao(*conexao);
  if (Status s = transacao.Inicia(); !s) {
    // A busy database gets the in-use text instead of the generic error, both when starting and
    // when committing.
    if (conexao->Ocupado()) return Falha(conexao->TextoEmUso());
    return Falha("Não foi possível alterar o banco de dados de estações: " + s.erro());
  }
  if (Status s = trabalho(*conexao); !s) return s;  // the transaction rolls back
  if (Status s = transacao.Confirma(); !s) {
    if (conexao->Ocupado()) return Falha(conexao->TextoEmUso());
    return Falha("Não foi possível alterar o banco de dados de estações: " + s.erro());
  }
  return Sucesso();
}

}  // namespace

// Rounds to single precision before scaling, so a value read from the file gives the same
// hundredths it was written from; ±1e6 keeps the float finite. For example, -23.53 gives -2353,
// and 400 gives 32767 after saturation.
int16_t GrausParaCentesimos(double graus) {
  if (!std::isfinite(graus)) return 0;
  float simples = static_cast<float>(std::clamp(graus, -1.0e6, 1.0e6));
  return Int16Saturado(static_cast<double>(simples) * 100.0);
}

fs::path CaminhoBancoEstacoes(const PastaPrograma& pasta) { return pasta.Caminho(kArquivoBancoEstacoes); }

Resultado<int16_t> ContaEstacoesBanco(const fs::path& banco) {
  using R = Resultado<int16_t>;
  auto conexao = AbreVerificado(banco, ModoAbertura::Leitura);
  if (!conexao) return R::falha(conexao.erro());
  auto q = conexao->Prepara("SELECT count(Estação) as NumCid From Relacao;");
  if (!q) return R::falha("Não foi possível contar as estações: " + q.erro());
  int passo = q->Passo();
  // A busy database gets the in-use message; any other error gets the generic one.
  if (passo < 0 && conexao->Ocupado()) return R::falha(conexao->TextoEmUso());
  if (passo < 0) return R::falha("Não foi possível contar as estações: " + conexao->UltimoErro());
  long long n = 0;
  // The count of named rows plus one is returned: an empty relacao gives 1, and a totals above the
  // int16 maximum fails.
  if (passo == 1 && sqlite3_column_type(q->get(), 0) != SQLITE_NULL) n = sqlite3_column_int64(q->get(), 0) + 1;
  if (n > std::numeric_limits<int16_t>::max()) return R::falha("O banco de dados tem estações demais.");
  return R::ok(static_cast<int16_t>(n));
}

Resultado<std::vector<tRad>> LeEstacoes(const fs::path& banco, const Matrizes& matrizes) {
  using R = Resultado<std::vector<tRad>>;
  auto conexao = AbreVerificado(banco, ModoAbertura::Leitura);
  if (!conexao) return R::falha(conexao.erro());
  // Any read error is reported as the in-use text when the database is busy.
  auto erro = [&](std::string_view detalhe) {
    if (conexao->Ocupado()) return R::falha(conexao->TextoEmUso());
    return R::falha("Não foi possível ler as estações do banco de dados " + banco.string() + ": " + std::string(detalhe));
  };
  // Stations come back in rowid order, which fixes the positions of the returned list.
  auto lista = conexao->Prepara("SELECT \"Estação\", latitude, longitude FROM relacao ORDER BY rowid");
  if (!lista) return erro(lista.erro());
  const std::string meses = ListaMeses();
  // The monthly queries are prepared once and then reset and rebound for each station.
  std::array<ConsultaSqlite, 5> mensais;  // in the order of kTabelasGravacao
  for (std::size_t t = 0; t < mensais.size(); ++t) {
    auto q = conexao->Prepara("SELECT " + meses + " FROM " + Id(kTabelasGravacao[t].nome) +
                              " WHERE mesmo_nome(\"Estação\", ?1) LIMIT 1");
    if (!q) return erro(q.erro());
    mensais[t] = std::move(*q);
  }
  // Insolacao and Nebulosidade are queried only for whether a row exists.
  auto insolacao = conexao->Prepara("SELECT 1 FROM \"Insolacao\" WHERE mesmo_nome(\"Estação\", ?1) LIMIT 1");
  auto nebulosidade = conexao->Prepara("SELECT 1 FROM \"Nebulosidade\" WHERE mesmo_nome(\"Estação\", ?1) LIMIT 1");
  if (!insolacao) return erro(insolacao.erro());
  if (!nebulosidade) return erro(nebulosidade.erro());
  auto temNormais = TemTabelaNormais(*conexao);
  if (!temNormais) return erro(temNormais.erro());
  std::optional<ConsultaSqlite> normais;
  if (*temNormais) {
    auto q = conexao->Prepara("SELECT " + ColunasNormais() + " FROM " + Id(kTabelaNormaisComplementares) +
                              " WHERE mesmo_nome(\"Estação\", ?1) LIMIT 1");
    if (!q) return erro(q.erro());
    normais.emplace(std::move(*q));
  }

  std::vector<tRad> estacoes;
  int passo;
  while ((passo = lista->Passo()) == 1) {
    const unsigned char* texto = sqlite3_column_text(lista->get(), 0);
    // A station without a name aborts the whole read.
    if (!texto) return erro("a estação da linha " + std::to_string(estacoes.size() + 1) + " da tabela relacao não tem nome");
    tRad& r = estacoes.emplace_back();
    r.nome.assign(reinterpret_cast<const char*>(texto), static_cast<std::size_t>(sqlite3_column_bytes(lista->get(), 0)));
    // Stored degrees become int16 hundredths through GrausParaCentesimos.
    r.latitude = GrausParaCentesimos(ValorNumerico(lista->get(), 1));
    r.longitude = GrausParaCentesimos(ValorNumerico(lista->get(), 2));

    if (normais) {
      // Reinicia must come before rebinding, because the same prepared statement serves every
      // station.
      normais->Reinicia();
      normais->LigaTexto(1, r.nome);
      const int p = normais->Passo();
      if (p < 0) return erro(conexao->UltimoErro());
      if (p == 1) {
        sqlite3_stmt* q = normais->get();
        r.normais.altitudeM = ValorNormal(q, 0);
        if (const unsigned char* codigo = sqlite3_column_text(q, 1))
          r.normais.codigoOmm.assign(reinterpret_cast<const char*>(codigo),
                                     static_cast<std::size_t>(sqlite3_column_bytes(q, 1)));
        int coluna = 2;
        for (const CampoNormal& campo : kCamposNormais)
          for (double& v : r.normais.*campo.membro) v = ValorNormal(q, coluna++);
      }
    }

    bool temRadiacao = false;
    for (std::size_t t = 0; t < mensais.size(); ++t) {
      ConsultaSqlite& q = mensais[t];
      q.Reinicia();
      q.LigaTexto(1, r.nome);
      int p = q.Passo();
      if (p < 0) return erro(conexao->UltimoErro());
      // With no row in this table, that quantity of the record is left untouched.
      if (p == 0) continue;
      if (kTabelasGravacao[t].grandeza == Grandeza::Rad) temRadiacao = true;
      for (int m = 1; m <= 12; ++m) {
        double v = ValorNumerico(q.get(), m - 1);
        switch (kTabelasGravacao[t].grandeza) {
          case Grandeza::Rad: r.Rad(m, Simples(v)); break;
          case Grandeza::TMin: r.TMin(m, Simples(v)); break;
          case Grandeza::TMed: r.TMed(m, Simples(v)); break;
          case Grandeza::TMax: r.TMax(m, Simples(v)); break;
          case Grandeza::URel: r.URel(m, Int16Saturado(v)); break;
        }
      }
    }
    // Without a radiation row, but with both an insolation and a nebulosity row, each month's
    // radiation is read from the kGradeRadiacao grid at the station's position and divided by
    // 1000.
    if (!temRadiacao) {
      auto temLinha = [&](ConsultaSqlite& q) {
        q.Reinicia();
        q.LigaTexto(1, r.nome);
        return q.Passo();
      };
      int ins = temLinha(*insolacao), neb = temLinha(*nebulosidade);
      if (ins < 0 || neb < 0) return erro(conexao->UltimoErro());
      if (ins == 1 && neb == 1) {
        const auto lat = static_cast<float>(r.latitude / 100.0);
        const auto lon = static_cast<float>(r.longitude / 100.0);
        for (int m = 1; m <= 12; ++m)
          r.Rad(m, static_cast<float>(matrizes.ValorMatriz(kGradeRadiacao, m, lat, lon) / 1000.0));
      }
    }
  }
  if (passo < 0) return erro(conexao->UltimoErro());
  // More stations than int16 can count makes the read fail.
  if (estacoes.size() > static_cast<std::size_t>(std::numeric_limits<int16_t>::max()))
    return erro("estações demais");
  // A station's unknown normals are estimated from the others' own values.
  const std::vector<tRad> proprias = estacoes;
  for (tRad& r : estacoes) CompletaNormais(r, proprias);
  return R::ok(std::move(estacoes));
}

Status PosicionaEstacao(const ConexaoSqlite& c, std::string_view tabela, std::string_view nome) {
  // The table name is spliced into the SQL text, so only the names in kTabelasGravacao are
  // accepted.
  if (!TabelaMensalConhecida(tabela)) return Falha("Tabela desconhecida: " + std::string(tabela));
  auto busca = c.Prepara("SELECT 1 FROM " + Id(tabela) + " WHERE mesmo_nome(\"Estação\", ?1) LIMIT 1");
  if (!busca) return FalhaGravacao(c, nome);
  busca->LigaTexto(1, nome);
  int p = busca->Passo();
  if (p < 0) return FalhaGravacao(c, nome);
  // An existing row is kept as it is; otherwise a row holding only the name is inserted.
  if (p == 1) return Sucesso();
  auto novo = c.Prepara("INSERT INTO " + Id(tabela) + " (\"Estação\") VALUES (?1)");
  if (!novo) return FalhaGravacao(c, nome);
  novo->LigaTexto(1, nome);
  if (novo->Passo() < 0) return FalhaGravacao(c, nome);
  return Sucesso();
}

Status GravaEstacao(const fs::path& banco, const tRad& registro) {
  // Updates the station in place, or adds it when no name matches.
  return EmTransacao(banco, [&](const ConexaoSqlite& c) { return GravaNaConexao(c, registro); });
}

Status SubstituiEstacao(const fs::path& banco, const tRad& registro) {
  // Everything stored under the name is deleted before the write, so the record replaces the old
  // station entirely.
  return EmTransacao(banco, [&](const ConexaoSqlite& c) {
    if (Status s = ApagaNaConexao(c, registro.nome); !s) return s;
    return GravaNaConexao(c, registro);
  });
}

// An existing name without substituir fails with the name as stored; a NULL stored text falls back
// to the record's name.
Status IncluiEstacao(const fs::path& banco, const tRad& registro, bool substituir) {
  return EmTransacao(banco, [&](const ConexaoSqlite& c) {
    auto q = c.Prepara("SELECT \"Estação\" FROM relacao WHERE mesmo_nome(\"Estação\", ?1)");
    if (!q) return FalhaGravacao(c, registro.nome);
    q->LigaTexto(1, registro.nome);
    const int passo = q->Passo();
    if (passo < 0) return FalhaGravacao(c, registro.nome);
    if (passo > 0) {
      if (!substituir) {
        const unsigned char* texto = sqlite3_column_text(q->get(), 0);
        const std::string existente =
            texto ? std::string(reinterpret_cast<const char*>(texto), static_cast<std::size_t>(sqlite3_column_bytes(q->get(), 0)))
                  : registro.nome;
        return Falha(std::string(kMensagemEstacaoExistente) + " \"" + existente + "\".");
      }
      if (Status s = ApagaNaConexao(c, registro.nome); !s) return s;
    }
    return GravaNaConexao(c, registro);
  });
}

Status ApagaEstacaoBanco(const fs::path& banco, std::string_view nome) {
  // Removes the station from every table in one transaction.
  return EmTransacao(banco, [&](const ConexaoSqlite& c) { return ApagaNaConexao(c, nome); });
}

}  // namespace quorvant
