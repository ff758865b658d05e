/*
 * Exercises the SQLite station store: adding, editing, replacing and deleting stations, reading
 * them back with the grids as a fallback, counting them, and reporting bad, locked or half-written
 * files. Each test gets a fresh empty database from the fixture. It fills the database either
 * through the code under test or with raw SQL from the shared helpers. Results are checked through
 * LeEstacoes or through direct queries. Around failing operations, the file is compared byte for
 * byte before and after, to show that nothing was changed.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>

#include "apoio_sites.h"
#include "pasta_temporaria.h"
#include "sites/banco_estacoes.h"
#include "sites/estados.h"
#include "sites/matrizes.h"

using namespace quorvant;
namespace fs = std::filesystem;

namespace {

class BancoEstacoes : public ::testing::Test {
 protected:
  // The database sits under a dados subfolder, which CriaBanco creates. Every test starts from the
  // empty schema.
  void SetUp() override {
    banco = pasta.caminho() / "dados" / "pvdata2.db";
    apoio::CriaBanco(banco);
  }
  // Reads through the code under test with the fixture's grids. A failed read is recorded as a
  // test failure and gives an empty list, so the test can go on.
  std::vector<tRad> Le() {
    auto r = LeEstacoes(banco, matrizes);
    EXPECT_TRUE(r) << r.erro();
    return r ? *r : std::vector<tRad>{};
  }

  PastaTemporaria pasta;
  fs::path banco;
  // Holds Matrizes' defaults unless a test fills cells before calling Le.
  Matrizes matrizes;
};

// Floats are compared with exact equality, because a round trip through the database must give
// back the same single-precision values.
void EsperaIguais(const tRad& a, const tRad& b) {
  EXPECT_EQ(a.nome, b.nome);
  EXPECT_EQ(a.latitude, b.latitude);
  EXPECT_EQ(a.longitude, b.longitude);
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(a.Rad(m), b.Rad(m)) << m;
    EXPECT_EQ(a.TMax(m), b.TMax(m)) << m;
    EXPECT_EQ(a.TMed(m), b.TMed(m)) << m;
    EXPECT_EQ(a.TMin(m), b.TMin(m)) << m;
    EXPECT_EQ(a.URel(m), b.URel(m)) << m;
  }
}

TEST_F(BancoEstacoes, SaveAddsThenEditsAndLoadKeepsTableOrder) {
  tRad a = apoio::Estacao("Porto Alegre", -3003, 5117);
  // A negative monthly value checks that the sign survives storage.
  a.TMin(7, -1.5f);
  ASSERT_TRUE(GravaEstacao(banco, a));
  // The apostrophe and double quotes check that quoting characters in a name survive storage.
  ASSERT_TRUE(GravaEstacao(banco, apoio::Estacao("Olho d'Água \"Velho\"", -912, 3600, 6.0f)));
  auto lidas = Le();
  ASSERT_EQ(lidas.size(), 2u);
  EsperaIguais(lidas[0], a);
  EXPECT_EQ(lidas[1].nome, "Olho d'Água \"Velho\"");
  // Completo holds because the helper fills every month of every quantity.
  EXPECT_TRUE(lidas[0].Completo());

  // Same name in other letter case: the rows are edited, not added.
  tRad b = apoio::Estacao("PORTO ALEGRE", -3010, 5120, 4.0f);
  // The edit keeps the station first in table order.
  ASSERT_TRUE(GravaEstacao(banco, b));
  lidas = Le();
  ASSERT_EQ(lidas.size(), 2u);
  EsperaIguais(lidas[0], b);

  // Stored as the decimal text of the single values, under the name as last written.
  EXPECT_EQ(apoio::Consulta(banco, "SELECT latitude FROM relacao WHERE \"Estação\" = 'porto alegre'"), "-30.1");
  // January radiation is base 4.0 plus 1/100, giving 4.01.
  EXPECT_EQ(apoio::Consulta(banco, "SELECT \"Estação\" || ' ' || Janeiro FROM Radiacao LIMIT 1"), "PORTO ALEGRE 4.01");
}

TEST_F(BancoEstacoes, LoadRoundsCoordinatesAndReadsMissingOrBadFieldsAsZero) {
  // Monthly rows find their station regardless of letter case ('a' belongs to 'A'). The text 'abc'
  // reads as zero, and ' 4.25 ' with spaces reads as 4.25.
  apoio::ExecutaSql(banco, R"(
    INSERT INTO relacao VALUES ('A', -30.125, 51.125), ('B', -30.051, NULL), ('C', 'x', 12.345);
    INSERT INTO Radiacao ("Estação", Janeiro, "Março", Dezembro) VALUES ('a', 5.5, 'abc', ' 4.25 ');
    INSERT INTO UmidadeRelativa ("Estação", Janeiro, Fevereiro, Abril) VALUES ('A', 70.5, 71.5, 80.4);
    INSERT INTO TemperaturaMinima ("Estação", Julho) VALUES ('B', -2.5);
  )");
  auto lidas = Le();
  ASSERT_EQ(lidas.size(), 3u);
  EXPECT_EQ(lidas[0].latitude, -3012);  // -3012.5 goes to the even neighbour
  EXPECT_EQ(lidas[0].longitude, 5112);
  EXPECT_EQ(lidas[1].latitude, -3005);
  EXPECT_EQ(lidas[1].longitude, 0);  // Null
  EXPECT_EQ(lidas[2].latitude, 0);   // not numeric
  EXPECT_EQ(lidas[2].longitude, 1235);  // 12.345 as single is 12.3450003
  EXPECT_EQ(lidas[0].Rad(1), 5.5f);
  EXPECT_EQ(lidas[0].Rad(3), 0.0f);
  EXPECT_EQ(lidas[0].Rad(12), 4.25f);
  EXPECT_EQ(lidas[0].URel(1), 70);
  // Humidity is an integer rounded half to even: 70.5 becomes 70, 71.5 becomes 72, and 80.4
  // becomes 80.
  EXPECT_EQ(lidas[0].URel(2), 72);
  EXPECT_EQ(lidas[0].URel(4), 80);
  EXPECT_EQ(lidas[0].TMax(1), 0.0f);  // no row
  EXPECT_EQ(lidas[1].TMin(7), -2.5f);
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(lidas[1].URel(m), 0);  // no humidity row
}

TEST_F(BancoEstacoes, MissingRadiationRowFallsBackToGridOnlyWithSunshineAndCloudRows) {
  // -30.03, 51.23 is grid cell (latitude index 92, longitude index 59).
  for (int m = 1; m <= 12; ++m) matrizes.Celula(92, 59, m, kGradeRadiacao, static_cast<int16_t>(4000 + 10 * m));
  // All three stations share one cell. Only Ambos has both a sunshine row and a cloud row but no
  // radiation row, so only it takes the grid. ComRad has its own radiation row, so its missing
  // months stay zero instead of coming from the grid.
  apoio::ExecutaSql(banco, R"(
    INSERT INTO relacao VALUES ('Ambos', -30.03, 51.23), ('SoInsolacao', -30.03, 51.23), ('ComRad', -30.03, 51.23);
    INSERT INTO Insolacao ("Estação") VALUES ('Ambos'), ('SoInsolacao'), ('ComRad');
    INSERT INTO Nebulosidade ("Estação") VALUES ('Ambos'), ('ComRad');
    INSERT INTO Radiacao ("Estação", Janeiro) VALUES ('ComRad', 6.5);
  )");
  auto lidas = Le();
  ASSERT_EQ(lidas.size(), 3u);
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(lidas[0].Rad(m), static_cast<float>((4000 + 10 * m) / 1000.0)) << m;
    EXPECT_EQ(lidas[1].Rad(m), 0.0f);
  }
  EXPECT_EQ(lidas[2].Rad(1), 6.5f);
  EXPECT_EQ(lidas[2].Rad(2), 0.0f);
}

// The count is one more than the rows in relacao: an empty database gives 1, and two stations give
// 3 while the list read holds 2.
TEST_F(BancoEstacoes, CountIsTheListSizeBeforeTheFirstLoad) {
  auto n = ContaEstacoesBanco(banco);
  ASSERT_TRUE(n) << n.erro();
  EXPECT_EQ(*n, 1);  // count 0 plus 1
  ASSERT_TRUE(GravaEstacao(banco, apoio::Estacao("X", -100, 4000)));
  ASSERT_TRUE(GravaEstacao(banco, apoio::Estacao("Y", -200, 4100)));
  n = ContaEstacoesBanco(banco);
  ASSERT_TRUE(n) << n.erro();
  EXPECT_EQ(*n, 3);
  EXPECT_EQ(Le().size(), 2u);
}

TEST_F(BancoEstacoes, DeleteRemovesOnlyThatStationAndIgnoresUnknownNames) {
  ASSERT_TRUE(GravaEstacao(banco, apoio::Estacao("Olho d'Água", -100, 4000)));
  ASSERT_TRUE(GravaEstacao(banco, apoio::Estacao("Outra", -200, 4100)));
  // The hand-added sunshine row shows that deletion leaves that table alone.
  apoio::ExecutaSql(banco, "INSERT INTO Insolacao (\"Estação\") VALUES ('Olho d''Água');");
  // A name carrying SQL text just matches no station: both stations and the table remain.
  ASSERT_TRUE(ApagaEstacaoBanco(banco, "Nenhuma'; DROP TABLE relacao; --"));
  EXPECT_EQ(Le().size(), 2u);
  ASSERT_TRUE(ApagaEstacaoBanco(banco, "Olho d'Água"));
  auto lidas = Le();
  ASSERT_EQ(lidas.size(), 1u);
  EXPECT_EQ(lidas[0].nome, "Outra");
  // One row remains in each monthly table, and it is Outra's.
  EXPECT_EQ(apoio::Consulta(banco, "SELECT count(*) FROM Radiacao"), "1");
  EXPECT_EQ(apoio::Consulta(banco, "SELECT count(*) FROM UmidadeRelativa"), "1");
  // Sunshine rows are not the deletion's business.
  EXPECT_EQ(apoio::Consulta(banco, "SELECT count(*) FROM Insolacao"), "1");
}

TEST_F(BancoEstacoes, ReplaceDeletesAndWritesInOneTransaction) {
  tRad a = apoio::Estacao("Cidade", -100, 4000);
  ASSERT_TRUE(GravaEstacao(banco, a));
  // The lower-case name replaces "Cidade". A single row afterwards shows the old row was removed.
  // The zero humidity month is kept as written.
  tRad b = apoio::Estacao("cidade", -150, 4050, 3.0f);
  b.URel(5, 0);
  ASSERT_TRUE(SubstituiEstacao(banco, b));
  auto lidas = Le();
  ASSERT_EQ(lidas.size(), 1u);
  EsperaIguais(lidas[0], b);
}

TEST_F(BancoEstacoes, FailingSaveIsRolledBack) {
  tRad a = apoio::Estacao("Existente", -100, 4000);
  ASSERT_TRUE(GravaEstacao(banco, a));
  // The humidity table refuses every write: the save fails after relacao and four
  // monthly rows were written.
  apoio::ExecutaSql(banco, R"(
    CREATE TRIGGER nega_insercao BEFORE INSERT ON UmidadeRelativa BEGIN SELECT RAISE(ABORT, 'negado'); END;
    CREATE TRIGGER nega_edicao BEFORE UPDATE ON UmidadeRelativa BEGIN SELECT RAISE(ABORT, 'negado'); END;)");
  // The snapshot is taken after the triggers exist, so the comparison covers only the failed
  // saves.
  std::string antes = apoio::LeBytes(banco);

  auto s = GravaEstacao(banco, apoio::Estacao("Nova", -200, 4100));
  ASSERT_FALSE(s);
  // The message names the station and carries SQLite's error text.
  EXPECT_NE(s.erro().find("Nova"), std::string::npos);
  EXPECT_NE(s.erro().find("negado"), std::string::npos);
  // Editing and replacing an existing station also reach the humidity table and fail.
  EXPECT_FALSE(GravaEstacao(banco, apoio::Estacao("Existente", -300, 4300, 9.0f)));
  EXPECT_FALSE(SubstituiEstacao(banco, apoio::Estacao("Existente", -300, 4300, 9.0f)));

  // Byte equality shows that every partial write was rolled back.
  EXPECT_EQ(apoio::LeBytes(banco), antes);
  auto lidas = Le();
  ASSERT_EQ(lidas.size(), 1u);
  EsperaIguais(lidas[0], a);
}

// Every operation on a file that is missing, not a database, or lacks a table or a
// column fails with a message and leaves the file as it was.
TEST_F(BancoEstacoes, BadFilesGiveMessagesAndAreNeverAltered) {
  struct Caso {
    const char* nome;
    std::function<void(const fs::path&)> prepara;
    const char* trecho;
  };
  // Each case builds a file and names a fragment its read error must contain. The zero-byte file
  // opens as an empty database and is reported by its first missing table.
  const Caso casos[] = {
      {"ausente", [](const fs::path&) {}, "não encontrado"},
      {"texto", [](const fs::path& p) { apoio::EscreveBytes(p, std::string(3000, 'x')); }, "não é um banco de dados"},
      {"vazio", [](const fs::path& p) { apoio::EscreveBytes(p, ""); }, "não tem a tabela \"relacao\""},
      {"sem tabela",
       [](const fs::path& p) {
         apoio::CriaBanco(p);
         apoio::ExecutaSql(p, "DROP TABLE Nebulosidade;");
       },
       "não tem a tabela \"Nebulosidade\""},
      {"sem coluna",
       [](const fs::path& p) {
         apoio::CriaBanco(p);
         apoio::ExecutaSql(p, "ALTER TABLE TemperaturaMedia DROP COLUMN \"Março\";");
       },
       "não tem a coluna \"Março\""},
      {"sem coluna das outras normais",
       [](const fs::path& p) {
         apoio::CriaBanco(p);
         apoio::ExecutaSql(p, "ALTER TABLE NormaisComplementares DROP COLUMN \"Vento_Março\";");
       },
       "não tem a coluna \"Vento_Março\""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    fs::path p = pasta.caminho() / (std::string(c.nome) + ".db");
    c.prepara(p);
    const bool existia = fs::exists(p);
    const std::string antes = existia ? apoio::LeBytes(p) : "";
    auto lida = LeEstacoes(p, matrizes);
    ASSERT_FALSE(lida);
    EXPECT_NE(lida.erro().find(c.trecho), std::string::npos) << lida.erro();
    EXPECT_FALSE(ContaEstacoesBanco(p));
    EXPECT_FALSE(GravaEstacao(p, apoio::Estacao("X", 1, 2)));
    EXPECT_FALSE(SubstituiEstacao(p, apoio::Estacao("X", 1, 2)));
    EXPECT_FALSE(ApagaEstacaoBanco(p, "X"));
    // No operation creates a missing file.
    EXPECT_EQ(fs::exists(p), existia);
    if (existia) {
      EXPECT_EQ(apoio::LeBytes(p), antes);
    }
    // No rollback journal is left beside the file.
    EXPECT_FALSE(fs::exists(p.string() + "-journal"));
  }
}

TEST_F(BancoEstacoes, OtherNormalsAreStoredInTheirOwnTableAndEstimatedWhereMissing) {
  tRad a = apoio::Estacao("Petrolina", -939, 4051);
  a.normais.altitudeM = 372.54;
  a.normais.codigoOmm = "82983";
  a.normais.ventoMs.fill(2.7);
  a.normais.ventoMs[5] = 0;  // a calm month is a value
  a.normais.pressaoNivelMarHpa.fill(1012.5);
  a.normais.tOrvalhoC[0] = 19.25;
  a.normais.umidade18UtcPct[11] = 38.5;
  ASSERT_TRUE(GravaEstacao(banco, a));
  // A station with default normals writes no row to NormaisComplementares, as the count of 1
  // shows.
  ASSERT_TRUE(GravaEstacao(banco, apoio::Estacao("Sem normais", -1000, 4100)));
  EXPECT_EQ(apoio::Consulta(banco, "SELECT count(*) FROM NormaisComplementares"), "1");
  // The calm month is stored as 0.0, and the WMO code as text.
  EXPECT_EQ(apoio::Consulta(banco, "SELECT \"Vento_Junho\" || ' ' || CodigoOMM FROM NormaisComplementares"), "0.0 82983");
  // Values never set are stored as NULL.
  EXPECT_EQ(apoio::Consulta(banco, "SELECT \"Precipitacao_Junho\" IS NULL FROM NormaisComplementares"), "1");

  auto lidas = Le();
  ASSERT_EQ(lidas.size(), 2u);
  const NormaisMensais& n = lidas[0].normais;
  EXPECT_EQ(n.altitudeM, 372.54);
  EXPECT_EQ(n.codigoOmm, "82983");
  EXPECT_EQ(n.ventoMs[0], 2.7);
  EXPECT_EQ(n.ventoMs[5], 0);
  EXPECT_EQ(n.tOrvalhoC[0], 19.25);
  EXPECT_EQ(n.umidade18UtcPct[11], 38.5);
  // Its missing dew points come from its own temperature and humidity (Tmed 22, 62 %).
  EXPECT_NEAR(n.tOrvalhoC[1], 14.4, 0.1);
  // The other station takes Petrolina's values, the only ones there are, but no code.
  const NormaisMensais& o = lidas[1].normais;
  // The station without a row takes Petrolina's wind and altitude. Precipitation, given by no
  // station, stays NaN.
  EXPECT_EQ(o.ventoMs[0], 2.7);
  EXPECT_EQ(o.altitudeM, 372.54);
  EXPECT_TRUE(o.codigoOmm.empty());
  EXPECT_TRUE(std::isnan(o.precipitacaoMm[0]));

  // Replacing the station replaces its row; deleting it deletes the row.
  tRad b = a;
  // The reset normals leave only March precipitation set, so the replacing row has NULL wind.
  b.normais = NormaisMensais{};
  b.normais.precipitacaoMm[2] = 80;
  ASSERT_TRUE(SubstituiEstacao(banco, b));
  EXPECT_EQ(apoio::Consulta(banco, "SELECT count(*) FROM NormaisComplementares WHERE \"Vento_Janeiro\" IS NULL"), "1");
  // Deleting by the upper-case name also removes the normals row.
  ASSERT_TRUE(ApagaEstacaoBanco(banco, "PETROLINA"));
  EXPECT_EQ(apoio::Consulta(banco, "SELECT count(*) FROM NormaisComplementares"), "0");
}

// Without the normals table, saving and deleting still succeed and the written normals are
// dropped. On reading, wind is NaN and sea-level pressure defaults to 1013.25 hPa, the standard
// atmosphere.
TEST_F(BancoEstacoes, ADatabaseWithoutTheNormalsTableIsStillRead) {
  apoio::ExecutaSql(banco, "DROP TABLE NormaisComplementares;");
  tRad a = apoio::Estacao("Antiga", -939, 4051);
  a.normais.ventoMs.fill(3);
  ASSERT_TRUE(GravaEstacao(banco, a));
  auto lidas = Le();
  ASSERT_EQ(lidas.size(), 1u);
  EXPECT_TRUE(std::isnan(lidas[0].normais.ventoMs[0]));
  EXPECT_EQ(lidas[0].normais.pressaoNivelMarHpa[0], 1013.25);
  EXPECT_TRUE(ApagaEstacaoBanco(banco, "Antiga"));
}

TEST_F(BancoEstacoes, CreatingAnEmptyDatabaseNeverReplacesAFile) {
  // The fixture already made the file, so creating it again fails and the file still holds no
  // stations.
  EXPECT_FALSE(CriaBancoVazio(banco));
  EXPECT_TRUE(Le().empty());
  fs::path sobra = pasta.caminho() / "pasta-inexistente" / "x.db";
  // A path under a missing folder fails without creating the folder.
  EXPECT_FALSE(CriaBancoVazio(sobra));
  EXPECT_FALSE(fs::exists(sobra.parent_path()));
}

}  // namespace

namespace {

TEST_F(BancoEstacoes, ADatabaseInUseIsNamedSo) {
  GravaEstacao(banco, apoio::Estacao("Porto", -3003, 5117));
  sqlite3* outro = nullptr;
  ASSERT_EQ(sqlite3_open_v2(banco.string().c_str(), &outro, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  // A second connection holds an exclusive lock, so both the read and the write below are refused.
  ASSERT_EQ(sqlite3_exec(outro, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  const auto lida = LeEstacoes(banco, matrizes);
  const Status gravada = GravaEstacao(banco, apoio::Estacao("Outra", -1000, 4000));
  // The lock is released before the assertions, so an early assertion failure cannot leave the
  // file locked for the folder's removal.
  sqlite3_exec(outro, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(outro);
  ASSERT_FALSE(lida);
  EXPECT_NE(lida.erro().find("está em uso por outro programa"), std::string::npos) << lida.erro();
  ASSERT_FALSE(gravada);
  EXPECT_NE(gravada.erro().find("está em uso por outro programa"), std::string::npos) << gravada.erro();
}

// A database with the rollback journal of a writer that died in the middle of a save:
// the copy of both files taken while the writer's changes are already in the file.
void CopiaComDiarioQuente(const fs::path& banco, const fs::path& copia) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(banco.string().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  // cache_size=1 makes SQLite spill changed pages into the database file before commit. The copy
  // therefore holds modified pages, and the journal holds the originals needed to undo them.
  ASSERT_EQ(sqlite3_exec(db, "PRAGMA cache_size=1; BEGIN; UPDATE relacao SET latitude = 0; "
                             "DELETE FROM Radiacao;", nullptr, nullptr, nullptr), SQLITE_OK);
  fs::copy_file(banco, copia);
  fs::copy_file(banco.string() + "-journal", copia.string() + "-journal");
  // The source file is restored. Only the copy keeps the unfinished save.
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

TEST_F(BancoEstacoes, AHotJournalIsRolledBackOnRead) {
  // Forty stations make the tables span enough pages for the spill to reach the file.
  for (int k = 0; k < 40; ++k) GravaEstacao(banco, apoio::Estacao("Estacao " + std::to_string(k), -3003, 5117));
  const std::vector<tRad> antes = Le();
  const fs::path copia = pasta.caminho() / "copia.db";
  CopiaComDiarioQuente(banco, copia);
  // A non-empty journal is what makes the copy's journal hot.
  ASSERT_GT(fs::file_size(copia.string() + "-journal"), 0u);

  const auto lida = LeEstacoes(copia, matrizes);
  ASSERT_TRUE(lida) << lida.erro();
  ASSERT_EQ(lida->size(), antes.size());
  // Reading the copy restores exactly the stations from before the unfinished save.
  for (size_t i = 0; i < antes.size(); ++i) EsperaIguais((*lida)[i], antes[i]);
  // Rolling back consumes the journal.
  EXPECT_FALSE(fs::exists(copia.string() + "-journal"));
}

TEST_F(BancoEstacoes, AHotJournalThatCannotBeRolledBackSaysWhatToDo) {
  // Root ignores permission bits, so the refusal cannot be staged.
  if (::geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
  for (int k = 0; k < 40; ++k) GravaEstacao(banco, apoio::Estacao("Estacao " + std::to_string(k), -3003, 5117));
  const fs::path soLeitura = pasta.caminho() / "so_leitura";
  fs::create_directories(soLeitura);
  CopiaComDiarioQuente(banco, soLeitura / "pvdata2.db");
  // Without write access to the folder, the journal cannot be deleted. Without write access to the
  // file, the rollback cannot be written.
  fs::permissions(soLeitura, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  fs::permissions(soLeitura / "pvdata2.db", fs::perms::owner_write, fs::perm_options::remove);
  const auto negada = LeEstacoes(soLeitura / "pvdata2.db", matrizes);
  // Write access is restored so that the temporary folder can be removed.
  fs::permissions(soLeitura, fs::perms::owner_write, fs::perm_options::add);
  ASSERT_FALSE(negada);
  EXPECT_NE(negada.erro().find("gravação interrompida"), std::string::npos) << negada.erro();
}

}  // namespace
