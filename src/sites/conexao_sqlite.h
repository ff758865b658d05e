#pragma once
// A thin owner of one SQLite connection and its prepared statements, used by the
// station database code. Every failure becomes a Portuguese message.
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/resultado.h"

struct sqlite3;
struct sqlite3_stmt;

namespace quorvant {

// One prepared statement; finalized when destroyed.
class ConsultaSqlite {
 public:
  ConsultaSqlite() = default;
  explicit ConsultaSqlite(sqlite3_stmt* st) : st_(st) {}
  ~ConsultaSqlite();
  ConsultaSqlite(ConsultaSqlite&& o) noexcept : st_(o.st_) { o.st_ = nullptr; }
  ConsultaSqlite& operator=(ConsultaSqlite&& o) noexcept;
  ConsultaSqlite(const ConsultaSqlite&) = delete;
  ConsultaSqlite& operator=(const ConsultaSqlite&) = delete;

  sqlite3_stmt* get() const { return st_; }

  // Clears the bindings and rewinds, so the statement can run again.
  void Reinicia();
  void LigaTexto(int indice, std::string_view texto);
  void LigaReal(int indice, double valor);  // non-finite values are stored as Null
  void LigaInteiro(int indice, long long valor);
  // Runs one step: 1 = a row is ready, 0 = done, -1 = error.
  int Passo();

 private:
  sqlite3_stmt* st_ = nullptr;
};

enum class ModoAbertura { Leitura, Escrita, Criacao };

// How long a connection waits for another program that holds the database before it
// gives up with TextoEmUso's message.
inline constexpr std::chrono::milliseconds kEsperaBancoOcupado{3000};

// One connection; closed when destroyed (an open transaction is rolled back).
class ConexaoSqlite {
 public:
  ConexaoSqlite() = default;
  ~ConexaoSqlite();
  ConexaoSqlite(ConexaoSqlite&& o) noexcept : db_(o.db_), arquivo_(std::move(o.arquivo_)) { o.db_ = nullptr; }
  ConexaoSqlite& operator=(ConexaoSqlite&& o) noexcept;
  ConexaoSqlite(const ConexaoSqlite&) = delete;
  ConexaoSqlite& operator=(const ConexaoSqlite&) = delete;

  // Leitura opens read-only, Escrita read-write; neither ever creates the file.
  // Criacao creates a new file (and fails when it exists). Before a read-only open, the
  // rollback journal of a writer that stopped in the middle of a save (a hot journal,
  // which no read-only connection may roll back) is rolled back by one read-write open;
  // when that cannot be done the open fails with a message saying what to do.
  // `esperaOcupado` is how long a statement (and that roll-back) waits for a lock held
  // by another connection.
  static Resultado<ConexaoSqlite> Abre(const std::filesystem::path& arquivo, ModoAbertura modo,
                                       std::chrono::milliseconds esperaOcupado = kEsperaBancoOcupado);

  sqlite3* get() const { return db_; }
  const std::filesystem::path& arquivo() const { return arquivo_; }

  Resultado<ConsultaSqlite> Prepara(std::string_view sql) const;
  // Runs one or more statements without results.
  Status Executa(std::string_view sql) const;
  // The engine's last error text.
  std::string UltimoErro() const;
  // True when the last error was another connection holding the database.
  bool Ocupado() const;
  // "The database is in use by another program", naming the file.
  std::string TextoEmUso() const;

 private:
  sqlite3* db_ = nullptr;
  std::filesystem::path arquivo_;
};

// A write transaction: begun by Inicia, rolled back when destroyed without Confirma.
class TransacaoSqlite {
 public:
  explicit TransacaoSqlite(const ConexaoSqlite& conexao) : conexao_(conexao) {}
  ~TransacaoSqlite();
  TransacaoSqlite(const TransacaoSqlite&) = delete;
  TransacaoSqlite& operator=(const TransacaoSqlite&) = delete;

  Status Inicia();
  Status Confirma();

 private:
  const ConexaoSqlite& conexao_;
  bool aberta_ = false;
};

// The value of a result column as a number: integers and reals as they are, a text
// that is wholly a number is read as that number, anything else (Null, other texts,
// blobs) is 0.
double ValorNumerico(sqlite3_stmt* consulta, int coluna);

// Whether the database file is whole: opened read-only, SQLite's own integrity check
// must answer "ok". The failure names the file and what SQLite found.
Status VerificaIntegridadeBanco(const std::filesystem::path& arquivo);

}  // namespace quorvant
