#include "sites/conexao_sqlite.h"

#include <sqlite3.h>

#include <cmath>
#include <charconv>
#include <system_error>

#include "sites/entrada_manual.h"

namespace quorvant {

namespace fs = std::filesystem;

ConsultaSqlite::~ConsultaSqlite() { sqlite3_finalize(st_); }

ConsultaSqlite& ConsultaSqlite::operator=(ConsultaSqlite&& o) noexcept {
  if (this != &o) {
    sqlite3_finalize(st_);
    st_ = o.st_;
    o.st_ = nullptr;
  }
  return *this;
}

void ConsultaSqlite::Reinicia() {
  sqlite3_reset(st_);
  sqlite3_clear_bindings(st_);
}

void ConsultaSqlite::LigaTexto(int indice, std::string_view texto) {
  sqlite3_bind_text(st_, indice, texto.data(), static_cast<int>(texto.size()), SQLITE_TRANSIENT);
}

void ConsultaSqlite::LigaReal(int indice, double valor) {
  if (std::isfinite(valor))
    sqlite3_bind_double(st_, indice, valor);
  else
    sqlite3_bind_null(st_, indice);
}

void ConsultaSqlite::LigaInteiro(int indice, long long valor) { sqlite3_bind_int64(st_, indice, valor); }

int ConsultaSqlite::Passo() {
  int rc = sqlite3_step(st_);
  if (rc == SQLITE_ROW) return 1;
  if (rc == SQLITE_DONE) return 0;
  return -1;
}

namespace {

// Rolls back a hot journal beside `arquivo`, if any, by opening it read-write once.
Status RecuperaDiario(const fs::path& arquivo, std::chrono::milliseconds esperaOcupado) {
  std::error_code ec;
  const fs::path diario = arquivo.string() + "-journal";
  if (!fs::is_regular_file(diario, ec) || fs::file_size(diario, ec) == 0) return Sucesso();
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(arquivo.string().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_busy_timeout(db, static_cast<int>(esperaOcupado.count()));
    // The first read of a read-write connection rolls a hot journal back.
    rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
  }
  sqlite3_close_v2(db);
  // Busy: another program holds the database, so the journal is its own and not hot.
  if (rc == SQLITE_OK || (rc & 0xFF) == SQLITE_BUSY) return Sucesso();
  return Falha("O banco de dados de estações " + arquivo.string() + " tem uma gravação interrompida: o arquivo " +
               diario.string() + " ficou de um programa que parou no meio de uma gravação, e só pode ser desfeito "
               "com permissão de escrita. Abra o programa uma vez com permissão de escrita na pasta do banco "
               "de dados (e no arquivo), ou restaure uma cópia do banco junto com esse arquivo.");
}

}  // namespace

ConexaoSqlite::~ConexaoSqlite() { sqlite3_close_v2(db_); }

ConexaoSqlite& ConexaoSqlite::operator=(ConexaoSqlite&& o) noexcept {
  if (this != &o) {
    sqlite3_close_v2(db_);
    db_ = o.db_;
    arquivo_ = std::move(o.arquivo_);
    o.db_ = nullptr;
  }
  return *this;
}

namespace {

void FuncaoMesmoNome(sqlite3_context* contexto, int, sqlite3_value** argumentos) {
  auto texto = [&](int i) {
    const unsigned char* t = sqlite3_value_text(argumentos[i]);
    return t ? std::string_view(reinterpret_cast<const char*>(t), static_cast<std::size_t>(sqlite3_value_bytes(argumentos[i])))
             : std::string_view();
  };
  if (sqlite3_value_type(argumentos[0]) == SQLITE_NULL || sqlite3_value_type(argumentos[1]) == SQLITE_NULL) {
    sqlite3_result_int(contexto, 0);
    return;
  }
  sqlite3_result_int(contexto, MesmoNomeEstacao(texto(0), texto(1)) ? 1 : 0);
}

}  // namespace

Resultado<ConexaoSqlite> ConexaoSqlite::Abre(const fs::path& arquivo, ModoAbertura modo,
                                             std::chrono::milliseconds esperaOcupado) {
  using R = Resultado<ConexaoSqlite>;
  std::error_code ec;
  const std::string nome = arquivo.string();
  if (modo == ModoAbertura::Criacao) {
    if (fs::exists(arquivo, ec)) return R::falha("O arquivo " + nome + " já existe.");
  } else if (!fs::is_regular_file(arquivo, ec)) {
    return R::falha("Banco de dados de estações não encontrado: " + nome);
  }
  if (modo == ModoAbertura::Leitura) {
    if (Status s = RecuperaDiario(arquivo, esperaOcupado); !s) return R::falha(s.erro());
  }
  int flags = SQLITE_OPEN_NOMUTEX;
  if (modo == ModoAbertura::Leitura) flags |= SQLITE_OPEN_READONLY;
  if (modo == ModoAbertura::Escrita) flags |= SQLITE_OPEN_READWRITE;
  if (modo == ModoAbertura::Criacao) flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  ConexaoSqlite c;
  c.arquivo_ = arquivo;
  int rc = sqlite3_open_v2(nome.c_str(), &c.db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    std::string msg = c.db_ ? sqlite3_errmsg(c.db_) : "sem memória";
    return R::falha("Não foi possível abrir o banco de dados de estações " + nome + ": " + msg);
  }
  sqlite3_extended_result_codes(c.db_, 1);
  sqlite3_busy_timeout(c.db_, static_cast<int>(esperaOcupado.count()));
  // Station names are compared as everywhere else in the program (MesmoNomeEstacao, which
  // folds accented capitals too); the column's own NOCASE folds only ASCII letters.
  sqlite3_create_function_v2(c.db_, "mesmo_nome", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &FuncaoMesmoNome,
                             nullptr, nullptr, nullptr);
  // Durability: the connection keeps SQLite's default rollback journal with
  // synchronous=FULL, so a committed save or delete of a station survives a power cut.
  // Do not lower it (NORMAL or OFF) for speed.
  return R::ok(std::move(c));
}

Resultado<ConsultaSqlite> ConexaoSqlite::Prepara(std::string_view sql) const {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &st, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(st);
    return Resultado<ConsultaSqlite>::falha(UltimoErro());
  }
  return Resultado<ConsultaSqlite>::ok(ConsultaSqlite(st));
}

Status ConexaoSqlite::Executa(std::string_view sql) const {
  std::string texto(sql);
  char* erro = nullptr;
  if (sqlite3_exec(db_, texto.c_str(), nullptr, nullptr, &erro) != SQLITE_OK) {
    std::string msg = erro ? erro : UltimoErro();
    sqlite3_free(erro);
    return Falha(msg);
  }
  return Sucesso();
}

std::string ConexaoSqlite::UltimoErro() const { return db_ ? sqlite3_errmsg(db_) : "conexão fechada"; }

bool ConexaoSqlite::Ocupado() const {
  if (!db_) return false;
  const int rc = sqlite3_errcode(db_) & 0xFF;
  return rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
}

std::string ConexaoSqlite::TextoEmUso() const {
  return "O banco de dados de estações " + arquivo_.string() +
         " está em uso por outro programa; tente de novo quando ele terminar.";
}

TransacaoSqlite::~TransacaoSqlite() {
  if (aberta_) (void)conexao_.Executa("ROLLBACK");
}

Status TransacaoSqlite::Inicia() {
  // IMMEDIATE takes the write lock at once, so nothing is written unless all of it can be.
  Status s = conexao_.Executa("BEGIN IMMEDIATE");
  aberta_ = static_cast<bool>(s);
  return s;
}

Status TransacaoSqlite::Confirma() {
  Status s = conexao_.Executa("COMMIT");
  if (s) aberta_ = false;
  return s;
}

double ValorNumerico(sqlite3_stmt* consulta, int coluna) {
  switch (sqlite3_column_type(consulta, coluna)) {
    case SQLITE_INTEGER:
      return static_cast<double>(sqlite3_column_int64(consulta, coluna));
    case SQLITE_FLOAT:
      return sqlite3_column_double(consulta, coluna);
    case SQLITE_TEXT: {
      const char* texto = reinterpret_cast<const char*>(sqlite3_column_text(consulta, coluna));
      if (!texto) return 0;
      std::string_view t(texto, static_cast<std::size_t>(sqlite3_column_bytes(consulta, coluna)));
      while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
      while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
      if (!t.empty() && t.front() == '+') t.remove_prefix(1);
      double v = 0;
      auto [fim, erro] = std::from_chars(t.data(), t.data() + t.size(), v);
      if (t.empty() || erro != std::errc() || fim != t.data() + t.size() || !std::isfinite(v)) return 0;
      return v;
    }
    default:
      return 0;
  }
}

Status VerificaIntegridadeBanco(const fs::path& arquivo) {
  sqlite3* db = nullptr;
  const std::string nome = arquivo.string();
  std::string achado;
  int rc = sqlite3_open_v2(nome.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &st, nullptr);
    if (rc == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
      const unsigned char* t = sqlite3_column_text(st, 0);
      achado = t ? reinterpret_cast<const char*>(t) : "";
    } else {
      achado = sqlite3_errmsg(db);
    }
    sqlite3_finalize(st);
  } else {
    achado = db ? sqlite3_errmsg(db) : "sem memória";
  }
  sqlite3_close(db);
  if (achado == "ok") return Sucesso();
  return Falha("O banco de dados " + nome + " está danificado (" + achado + ").");
}

}  // namespace quorvant
