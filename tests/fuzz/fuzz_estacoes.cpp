// The rows of the station database (dados/pvdata2.db): the input is decoded into rows of
// any SQLite type (integer, real, text, blob, Null) in a database of the right schema,
// which is then loaded as the program loads it, and picks are made among the stations.
#include <sqlite3.h>

#include <cmath>
#include <string>

#include "apoio_fuzz.h"
#include "core/trad.h"
#include "sites/banco_estacoes.h"
#include "sites/conexao_sqlite.h"
#include "sites/esquema_pvdata2.h"
#include "sites/matrizes.h"
#include "sites/selecao_mapa.h"

namespace {

using namespace quorvant;

// A value of any storage class, chosen by the input.
void LigaValor(sqlite3_stmt* q, int indice, fuzz::Leitor& l) {
  switch (l.Byte() % 6) {
    case 0: sqlite3_bind_null(q, indice); break;
    case 1: sqlite3_bind_int64(q, indice, l.Valor<int64_t>()); break;
    case 2: {
      const std::string t = l.Texto(24);
      sqlite3_bind_text(q, indice, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
      break;
    }
    case 3: {
      const std::string t = l.Texto(8);
      sqlite3_bind_blob(q, indice, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
      break;
    }
    case 4: sqlite3_bind_double(q, indice, static_cast<double>(static_cast<int8_t>(l.Byte())) / 4.0); break;
    default: sqlite3_bind_double(q, indice, l.Valor<double>()); break;
  }
}

void Executa(const ConexaoSqlite& c, const std::string& sql) { FUZZ_EXIGE(static_cast<bool>(c.Executa(sql))); }

const std::filesystem::path& BancoModelo() {
  static const std::filesystem::path banco = [] {
    const std::filesystem::path p = fuzz::PastaDoAlvo() / "pvdata2.db";
    FUZZ_EXIGE(static_cast<bool>(CriaBancoVazio(p)));
    return p;
  }();
  return banco;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const std::filesystem::path& banco = BancoModelo();
  {
    auto c = ConexaoSqlite::Abre(banco, ModoAbertura::Escrita);
    FUZZ_EXIGE(static_cast<bool>(c));
    Executa(*c, "PRAGMA synchronous=OFF; PRAGMA journal_mode=MEMORY; BEGIN;");
    const char* tabelas[] = {"relacao", "Radiacao", "TemperaturaMaxima", "TemperaturaMedia", "TemperaturaMinima",
                             "UmidadeRelativa", "Insolacao", "Nebulosidade"};
    for (const char* t : tabelas) Executa(*c, std::string("DELETE FROM \"") + t + "\"");
    fuzz::Leitor l(dados, tamanho);
    const int n = l.Byte() % 9;
    for (int k = 0; k < n && !l.Vazio(); ++k) {
      auto linha = c->Prepara("INSERT INTO relacao (\"Estação\", latitude, longitude) VALUES (?1, ?2, ?3)");
      FUZZ_EXIGE(static_cast<bool>(linha));
      // Most names are shared with the monthly rows, so that stations come out whole.
      const uint8_t nome = l.Byte();
      if (nome % 8 == 0) LigaValor(linha->get(), 1, l);
      else sqlite3_bind_text(linha->get(), 1, std::string(1, static_cast<char>('A' + nome % 4)).c_str(), 1, SQLITE_TRANSIENT);
      LigaValor(linha->get(), 2, l);
      LigaValor(linha->get(), 3, l);
      (void)linha->Passo();
      for (const char* t : tabelas) {
        if (std::string_view(t) == "relacao" || l.Byte() % 4 == 0) continue;
        const bool meses = std::string_view(t) != "Insolacao" && std::string_view(t) != "Nebulosidade";
        std::string sql = std::string("INSERT INTO \"") + t + "\" (\"Estação\"";
        std::string valores = "?1";
        if (meses)
          for (size_t m = 0; m < kColunasMeses.size(); ++m) {
            sql += ", \"" + std::string(kColunasMeses[m]) + "\"";
            valores += ", ?" + std::to_string(m + 2);
          }
        auto q = c->Prepara(sql + ") VALUES (" + valores + ")");
        FUZZ_EXIGE(static_cast<bool>(q));
        sqlite3_bind_text(q->get(), 1, std::string(1, static_cast<char>('A' + nome % 4)).c_str(), 1, SQLITE_TRANSIENT);
        if (meses)
          for (int m = 0; m < 12; ++m) LigaValor(q->get(), m + 2, l);
        (void)q->Passo();
      }
    }
    Executa(*c, "COMMIT;");
  }

  static const Matrizes matrizes;  // no grids: a station without radiation rows reads 0
  (void)ContaEstacoesBanco(banco);
  const auto estacoes = LeEstacoes(banco, matrizes);
  if (!estacoes) return 0;
  for (const tRad& e : *estacoes)
    for (int m = 1; m <= 12; ++m)
      FUZZ_EXIGE(std::isfinite(e.Rad(m)) && std::isfinite(e.TMin(m)) && std::isfinite(e.TMed(m)) &&
                 std::isfinite(e.TMax(m)));
  for (int16_t lat : {-3003, -1000, 0})
    for (FonteSelecao f : {FonteSelecao::Mapas, FonteSelecao::Interpolacao}) {
      const Selecao s = SelecionaPonto(*estacoes, matrizes, f, lat, 5117);
      for (int m = 1; m <= 12; ++m) FUZZ_EXIGE(std::isfinite(s.registro.Rad(m)) && std::isfinite(s.registro.TMax(m)));
    }
  return 0;
}
