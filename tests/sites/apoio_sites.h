#pragma once
// Fixtures of the site tests: small station databases, grid files and region files.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "core/trad.h"
#include "sites/esquema_pvdata2.h"
#include "sites/matrizes.h"

namespace apoio {

namespace fs = std::filesystem;

inline std::string LeBytes(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

inline void EscreveBytes(const fs::path& p, const std::string& conteudo) {
  fs::create_directories(p.parent_path());
  std::ofstream f(p, std::ios::binary);
  f << conteudo;
}

// Runs SQL on a database file directly, outside the code under test.
inline void ExecutaSql(const fs::path& banco, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(banco.string().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  char* erro = nullptr;
  int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &erro);
  std::string msg = erro ? erro : "";
  sqlite3_free(erro);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << msg << "\n" << sql;
}

// The first column of the first row as text ("" when there is no row).
inline std::string Consulta(const fs::path& banco, const std::string& sql) {
  sqlite3* db = nullptr;
  std::string r;
  if (sqlite3_open_v2(banco.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
      r = std::string("erro: ") + sqlite3_errmsg(db);
    } else if (sqlite3_step(st) == SQLITE_ROW) {
      const unsigned char* t = sqlite3_column_text(st, 0);
      if (t) r = reinterpret_cast<const char*>(t);
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return r;
}

inline void CriaBanco(const fs::path& banco) {
  fs::create_directories(banco.parent_path());
  auto s = quorvant::CriaBancoVazio(banco);
  ASSERT_TRUE(s) << s.erro();
}

// A complete station whose values are recognisable: Rad = base + m/100, TMax = 30 + m,
// TMed = 20 + m, TMin = 10 + m, URel = 60 + m.
inline quorvant::tRad Estacao(const std::string& nome, int16_t lat, int16_t lon, float base = 5.0f) {
  quorvant::tRad r;
  r.nome = nome;
  r.latitude = lat;
  r.longitude = lon;
  for (int m = 1; m <= 12; ++m) {
    r.Rad(m, base + static_cast<float>(m) / 100.0f);
    r.TMax(m, 30.0f + static_cast<float>(m));
    r.TMed(m, 20.0f + static_cast<float>(m));
    r.TMin(m, 10.0f + static_cast<float>(m));
    r.URel(m, static_cast<int16_t>(60 + m));
  }
  return r;
}

// Writes a grid file whose n-th value is valor(quantity, month, longitude index,
// latitude index), little-endian, cut to `bytes` bytes when given.
inline void EscreveMatrizes(const fs::path& p, const std::function<int16_t(int, int, int, int)>& valor,
                            std::size_t bytes = quorvant::Matrizes::kBytesArquivo) {
  std::string dados;
  dados.reserve(quorvant::Matrizes::kBytesArquivo);
  for (int q = 1; q <= 6; ++q)
    for (int m = 1; m <= 13; ++m)
      for (int lon = 1; lon <= 100; ++lon)
        for (int lat = 1; lat <= 100; ++lat) {
          auto v = static_cast<uint16_t>(valor(q, m, lon, lat));
          dados += static_cast<char>(v & 0xFF);
          dados += static_cast<char>(v >> 8);
        }
  dados.resize(bytes);
  EscreveBytes(p, dados);
}

// A region file of 26 states; state k's marker is given by marcador(k) as (file value v,
// longitude), its extent by the fixed box below unless k == 1.
inline std::string ArquivoEstados(int registros = 26) {
  std::string t;
  for (int k = 1; k <= registros; ++k) {
    if (k == 1)
      t += "\"Rio Grande do Sul\",3500,5300,-2700,-3375,4950,5750,\"rs.png\",6000,100,200,7500,25,50\r\n";
    else
      t += "\"Estado " + std::to_string(k) + "\"," + std::to_string(100 + 10 * k) + "," + std::to_string(4000 + 100 * k) +
           ",500,-3400,3400,7400,\"e" + std::to_string(k) + ".png\",4500,0,0,4500,25,50\r\n";
  }
  return t;
}

}  // namespace apoio
