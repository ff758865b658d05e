// Stations from measured years: the monthly means, "quorvant-cli importar", and the
// other commands opening measured files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/argumentos.h"
#include "cli/comandos.h"
#include "executa_cli.h"
#include "fixtures_medidos.h"
#include "formatos/leitores_anos.h"
#include "pasta_temporaria.h"
#include "results/estacao_medida.h"
#include "sites/banco_estacoes.h"
#include "sites/matrizes.h"
#include "solar/hora_local.h"

namespace fs = std::filesystem;
using namespace quorvant;
using namespace quorvant::cli;
namespace fx = fixtures;

using quorvant::teste::Executa;
using quorvant::teste::Saida;

namespace {

// Reads the whole file as raw bytes, so a test can snapshot the station database before a command
// and check afterwards that a refused command left it byte for byte the same.
std::string LeBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Each test gets its own temporary home holding a recursive copy of the program folder, so every
// import writes to a fresh copy of the station database.
class Importar : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy(fs::path(QUORVANT_SOURCE_DIR) / "programa", home_.caminho(), fs::copy_options::recursive);
  }
  // The home as the string that every command receives after --home.
  std::string H() const { return home_.caminho().string(); }
  // Writes the text in binary mode, with no newline translation, and returns the path for
  // --arquivo. The ofstream temporary is flushed and closed at the end of the statement, before
  // any command reads the file.
  std::string Grava(const std::string& nome, const std::string& texto) const {
    const fs::path p = home_.caminho() / nome;
    std::ofstream(p, std::ios::binary) << texto;
    return p.string();
  }
  // The station database inside the temporary home's program folder: the same file the commands
  // update and the tests snapshot.
  fs::path Banco() const { return CaminhoBancoEstacoes(PastaPrograma(home_.caminho())); }
  // Reads the database back. A read error fails the test through EXPECT and returns an empty list,
  // so a caller's find_if ends at end() and the following ASSERT stops the test instead of reading
  // a bad record.
  std::vector<tRad> Estacoes() const {
    auto e = LeEstacoes(Banco(), Matrizes());
    EXPECT_TRUE(e) << e.erro();
    return e ? *e : std::vector<tRad>{};
  }
  // Lives as long as the fixture, so the paths from H, Grava and Banco stay valid for the whole
  // test.
  PastaTemporaria home_;
};

}  // namespace

// Rebuilds February's means from the fixture's own hourly accessors and checks that
// RegistroDoAnoMedido arrives at the same float values.
TEST(EstacaoMedida, MonthlyMeansOfTheFileHours) {
  const auto ano = LeEpw(fx::Epw());
  ASSERT_TRUE(ano);
  // With no name given, the record takes the file's own station name.
  const auto r = RegistroDoAnoMedido(*ano, std::nullopt);
  ASSERT_TRUE(r) << r.erro();
  EXPECT_EQ(r->nome, "Fazenda Teste");
  // Positions are stored in hundredths of a degree, so -29.62 becomes -2962. The longitude is
  // stored positive to the west, as the out-of-Brazil message further down shows.
  EXPECT_EQ(r->latitude, -2962);
  EXPECT_EQ(r->longitude, 5083);
  // February: days 31..58 (0-based), hours 744..1415.
  double glo = 0, temp = 0, tmax = 0, tmin = 0, umid = 0;
  // For each day the maximum and minimum are tracked separately, so TMax and TMin are means of
  // daily extremes over 28 days, not the month's single extreme.
  for (int d = 31; d < 59; ++d) {
    double mx = -1e9, mn = 1e9;
    for (int h = 0; h < 24; ++h) {
      const int i = d * 24 + h;
      glo += fx::Glo(i);
      temp += fx::Temp(i);
      umid += fx::Umid(i);
      mx = std::max(mx, fx::Temp(i));
      mn = std::min(mn, fx::Temp(i));
    }
    tmax += mx;
    tmin += mn;
  }
  // Rad is a mean daily total in kWh/m²: the month's hourly W/m² summed, divided by 28 days, then
  // by 1000.
  EXPECT_FLOAT_EQ(r->Rad(2), static_cast<float>(glo / 28 / 1000));
  EXPECT_FLOAT_EQ(r->TMed(2), static_cast<float>(temp / (28 * 24)));
  EXPECT_FLOAT_EQ(r->TMax(2), static_cast<float>(tmax / 28));
  EXPECT_FLOAT_EQ(r->TMin(2), static_cast<float>(tmin / 28));
  EXPECT_EQ(r->URel(2), static_cast<int16_t>(std::lround(umid / (28 * 24))));  // 61.5 rounds to the even 62
  EXPECT_EQ(r->URel(2), 62);

  // A given name is trimmed of surrounding spaces. A name that is only spaces yields no record.
  EXPECT_EQ(RegistroDoAnoMedido(*ano, "  Outro nome ")->nome, "Outro nome");
  EXPECT_FALSE(RegistroDoAnoMedido(*ano, "   "));
  // A whole day of strong sun is more than the station database holds (10 kWh/m² a day).
  const auto forte = LeEpw(fx::TrocaColuna(fx::Epw(), 9, 13, "600"));
  // The edited file still reads as an EPW; the refusal comes from the record check, and its
  // message names January's mean daily radiation.
  ASSERT_TRUE(forte) << forte.erro();
  const auto refutado = RegistroDoAnoMedido(*forte, std::nullopt);
  ASSERT_FALSE(refutado);
  EXPECT_NE(refutado.erro().find("radiação média diária de janeiro"), std::string::npos) << refutado.erro();
  // The plain CSV has no position unless given.
  const auto csv = LeCsvQuorvant(fx::Csv());
  // The plain CSV yields a record only when a latitude and longitude are passed alongside the
  // name.
  EXPECT_FALSE(RegistroDoAnoMedido(*csv, "CSV"));
  EXPECT_TRUE(RegistroDoAnoMedido(*csv, "CSV", -23.5, 46.6));
}

// The record printed by importar must be the very text that "local" prints for the stored station,
// so the two commands share one format.
TEST_F(Importar, StoresTheStationAndPrintsItAsLocalDoes) {
  const std::string epw = Grava("poa.epw", fx::Epw());
  const Saida s = Executa({"importar", "--home", H(), "--arquivo", epw});
  ASSERT_EQ(s.codigo, kSaidaOk) << s.err;
  const auto estacoes = Estacoes();
  const auto it = std::find_if(estacoes.begin(), estacoes.end(), [](const tRad& e) { return e.nome == "Fazenda Teste"; });
  ASSERT_NE(it, estacoes.end());
  EXPECT_EQ(it->latitude, -2962);
  EXPECT_EQ(it->longitude, 5083);
  EXPECT_EQ(it->URel(2), 62);
  // The printed record: the name, then MONTH,RAD,TMAX,TMED,TMIN,UREL.
  std::istringstream linhas(s.out);
  std::string linha;
  std::getline(linhas, linha);
  EXPECT_EQ(linha, "Fazenda Teste");
  int meses = 0;
  while (std::getline(linhas, linha)) {
    ++meses;
    // rfind(prefix, 0) == 0 is a starts-with test: line k must begin with "k,". Five commas mean
    // six fields.
    EXPECT_EQ(linha.rfind(std::to_string(meses) + ",", 0), 0u) << linha;
    EXPECT_EQ(std::count(linha.begin(), linha.end(), ','), 5) << linha;
  }
  EXPECT_EQ(meses, 12);
  // The same record as "local" at the station's position prints (before local's altitude line).
  const Saida local = Executa({"local", "--home", H(), "--latitude", "-29.62", "--longitude", "50.83", "--fonte", "mapas"});
  ASSERT_EQ(local.codigo, kSaidaOk) << local.err;
  EXPECT_EQ(local.out.substr(0, s.out.size()), s.out);
  EXPECT_EQ(local.out.substr(s.out.size()).rfind("Altitude: ", 0), 0u) << local.out;
}

TEST_F(Importar, AnExistingNameIsRefusedUnlessReplacedAndNothingChanges) {
  const std::string epw = Grava("poa.epw", fx::Epw());
  ASSERT_EQ(Executa({"importar", "--home", H(), "--arquivo", epw}).codigo, kSaidaOk);
  // Snapshot taken after the first import, so the refused second import can be shown to change
  // nothing.
  const std::string antes = LeBytes(Banco());

  // The same name in another letter case is the same station.
  const std::string outro = Grava("outro.epw", fx::TrocaCampo(fx::Epw(), 1, 1, "FAZENDA TESTE"));
  Saida s = Executa({"importar", "--home", H(), "--arquivo", outro});
  EXPECT_EQ(s.codigo, kSaidaFalha);
  // The refusal quotes the stored spelling and points to --substituir.
  EXPECT_NE(s.err.find("Já existe no banco de dados uma estação chamada \"Fazenda Teste\""), std::string::npos) << s.err;
  EXPECT_NE(s.err.find("--substituir"), std::string::npos);
  EXPECT_EQ(LeBytes(Banco()), antes);

  // Replaced: one station of that name, with the new file's values.
  const std::string quente = Grava("quente.epw", fx::TrocaColuna(fx::Epw(), 9, 6, "30.0"));
  // Replacing under a lowercase --nome leaves exactly one station for both spellings. It is stored
  // under the new spelling and carries the edited file's values, with July's mean temperature
  // exactly 30.
  s = Executa({"importar", "--home", H(), "--arquivo", quente, "--substituir", "--nome", "fazenda teste"});
  ASSERT_EQ(s.codigo, kSaidaOk) << s.err;
  const auto estacoes = Estacoes();
  EXPECT_EQ(std::count_if(estacoes.begin(), estacoes.end(),
                          [](const tRad& e) { return e.nome == "fazenda teste" || e.nome == "Fazenda Teste"; }),
            1);
  const auto it = std::find_if(estacoes.begin(), estacoes.end(), [](const tRad& e) { return e.nome == "fazenda teste"; });
  ASSERT_NE(it, estacoes.end());
  EXPECT_FLOAT_EQ(it->TMed(7), 30.0f);
}

// A site outside Brazil's outlines is refused unless asked for by name; stored, it is
// still pointed out.
TEST_F(Importar, ASiteOutsideBrazilNeedsItsFlag) {
  const std::string antes = LeBytes(Banco());
  const std::string eua = Grava("eua.epw", fx::TrocaCampo(fx::TrocaCampo(fx::Epw(), 1, 6, "36.10"), 1, 7, "-79.94"));
  Saida s = Executa({"importar", "--home", H(), "--arquivo", eua});
  EXPECT_EQ(s.codigo, kSaidaFalha);
  EXPECT_NE(s.err.find("A estação Fazenda Teste (latitude 36,10, longitude 79,94, positiva a oeste) fica fora do "
                       "território brasileiro"),
            std::string::npos)
      << s.err;
  EXPECT_NE(s.err.find("--fora-do-brasil"), std::string::npos);
  // A refusal prints nothing on stdout and leaves the database unchanged.
  EXPECT_TRUE(s.out.empty());
  EXPECT_EQ(LeBytes(Banco()), antes);

  // With --fora-do-brasil the station is stored, but the same text still appears on stderr,
  // prefixed "Aviso:". Its latitude is stored as 3610 hundredths.
  s = Executa({"importar", "--home", H(), "--arquivo", eua, "--fora-do-brasil"});
  ASSERT_EQ(s.codigo, kSaidaOk) << s.err;
  EXPECT_NE(s.err.find("Aviso: A estação Fazenda Teste"), std::string::npos) << s.err;
  const auto estacoes = Estacoes();
  EXPECT_TRUE(std::any_of(estacoes.begin(), estacoes.end(), [](const tRad& e) { return e.latitude == 3610; }));
  // A site inside needs no flag and gets no warning.
  s = Executa({"importar", "--home", H(), "--arquivo", Grava("poa.epw", fx::Epw()), "--nome", "Dentro"});
  ASSERT_EQ(s.codigo, kSaidaOk) << s.err;
  EXPECT_EQ(s.err.find("fora do território"), std::string::npos);
}

TEST_F(Importar, MalformedFilesAndBadArgumentsChangeNothing) {
  const std::string antes = LeBytes(Banco());
  const struct {
    Args args;
    int codigo;
    const char* trecho;
  } casos[] = {
      {{"importar", "--home", H(), "--arquivo", Grava("r.epw", fx::RemoveLinha(fx::Epw(), 8768))}, kSaidaFalha,
       "acaba na linha 8767 com 8759 registros"},
      {{"importar", "--home", H(), "--arquivo", Grava("t.csv", fx::TrocaCampo(fx::Tmy3(), 77, 3, "abc"))}, kSaidaFalha,
       "Erro no arquivo t.csv (TMY3): Linha 77, GHI (W/m^2)"},
      {{"importar", "--home", H(), "--arquivo", Grava("c.csv", fx::Csv())}, kSaidaFalha, "--latitude e --longitude"},
      {{"importar", "--home", H(), "--arquivo", Grava("i1.CSV", fx::CortaNaLinha(fx::Inmet(false), 3000))}, kSaidaFalha,
       "Erro no arquivo i1.CSV (INMET): Linha 3000"},
      {{"importar", "--home", H(), "--arquivo",
        Grava("i2.CSV", fx::TrocaLinha(fx::Inmet(true), 50, ";" + fx::Linha(fx::Inmet(true), 50)))},
       kSaidaFalha, "Linha 50: a linha deve ter 20 campos"},
      {{"importar", "--home", H(), "--arquivo", Grava("i3.CSV", fx::Inmet(true) + fx::Inmet(false))}, kSaidaFalha,
       "Linha 8770: a linha deve ter 20 campos"},
      {{"importar", "--home", H(), "--arquivo", Grava("sem.txt", "texto\n")}, kSaidaFalha, "não é um ano medido"},
      {{"importar", "--home", H(), "--arquivo", (home_.caminho() / "nenhum.epw").string()}, kSaidaFalha,
       "não encontrado"},
      {{"importar", "--home", H()}, kSaidaUso, "--arquivo"},
      {{"importar", "--home", H(), "--arquivo", Grava("a.epw", fx::Epw()), "--nome", " "}, kSaidaUso, "--nome"},
      {{"importar", "--home", H(), "--arquivo", Grava("b.epw", fx::Epw()), "--latitude", "-10"}, kSaidaUso,
       "--latitude e --longitude"},
  };
  // Every case must print nothing on stdout. The byte check after the loop shows that none of them
  // wrote to the database.
  for (const auto& c : casos) {
    const Saida s = Executa(c.args);
    EXPECT_EQ(s.codigo, c.codigo) << c.trecho << ": " << s.err;
    EXPECT_NE(s.err.find(c.trecho), std::string::npos) << s.err;
    EXPECT_TRUE(s.out.empty());
  }
  EXPECT_EQ(LeBytes(Banco()), antes);
  // The plain CSV with its position is imported.
  const Saida csv = Executa({"importar", "--home", H(), "--arquivo", Grava("d.csv", fx::Csv()), "--nome", "Do CSV",
                             "--latitude", "-23.5", "--longitude", "46.6"});
  // This successful import comes after the byte comparison, so it does not disturb the
  // unchanged-database check.
  EXPECT_EQ(csv.codigo, kSaidaOk) << csv.err;
}

// A measured SAM file is accepted by every command that reads a year, not only by importar.
TEST_F(Importar, TheCommandsThatReadAYearOpenMeasuredFiles) {
  const std::string sam = Grava("rb.csv", fx::Sam());
  const std::string home = H();
  // reorientar writes the year as DadosClima.met.
  Saida s = Executa({"reorientar", "--home", home, "--arquivo", sam, "--inclinacao", "10", "--azimute", "0"});
  ASSERT_EQ(s.codigo, kSaidaOk) << s.err;
  const std::string met = LeBytes(home_.caminho() / "Projeto/DadosClima/DadosClima.met");
  // reorientar writes a one-year .met whose header names the station with the " (medido)" suffix
  // and the requested azimuth.
  EXPECT_EQ(met.rfind("Num_anos=1,Nome=Rio Branco (medido),Azimute=0,Inclina", 0), 0u) << met.substr(0, 80);

  s = Executa({"exportar", "--home", home, "--arquivo", sam, "--horaria", home + "/h.csv", "--diaria", home + "/d.csv",
               "--inclinacao", "10"});
  ASSERT_EQ(s.codigo, kSaidaOk) << s.err;
  EXPECT_NE(LeBytes(home + "/d.csv").find("Rio Branco (medido)"), std::string::npos);

  s = Executa({"avaliar", "--home", home, "--arquivo", sam, "--formato", "csv"});
  ASSERT_EQ(s.codigo, kSaidaOk) << s.err;
  EXPECT_NE(s.out.find("mensal,1,glo,"), std::string::npos);

  // converter: the zone of the file (UTC-5) by default.
  s = Executa({"converter", "--home", home, "--arquivo", sam, "--formato", "epw", "--saida", home + "/rb.epw"});
  ASSERT_EQ(s.codigo, kSaidaOk) << s.err;
  // With no zone given, converter takes the file's own zone, and its report shows "UTC-5, AC".
  EXPECT_NE(s.out.find("UTC-5, AC"), std::string::npos) << s.out;

  // The surface options belong to measured years only.
  s = Executa({"exportar", "--home", home, "--horaria", home + "/h2.csv", "--diaria", home + "/d2.csv", "--inclinacao",
               "10"});
  // Without --arquivo, exportar works on the generated year, so --inclinacao is refused as an
  // option that applies only to a measured year.
  EXPECT_EQ(s.codigo, kSaidaFalha);
  EXPECT_NE(s.err.find("vale só para um ano medido"), std::string::npos) << s.err;
}

// Normals other than radiation and temperature come from the station's hours: sea-level pressure,
// the mean of the 0.8/1.8/2.8 m/s wind cycle (1.8), a constant direction, and the dew point.
TEST(EstacaoMedida, TheOtherNormalsComeFromTheFileHours) {
  // The station fixture: pressure 925.5 hPa at 785.64 m, dew point 5 degC under the dry
  // bulb, wind 0.8, 1.8, 2.8 m/s in turn from 120 degrees, humidity 50 % + the hour.
  const auto inmet = LeInmet(fx::Inmet(false));
  ASSERT_TRUE(inmet) << inmet.erro();
  const auto r = RegistroDoAnoMedido(*inmet, std::nullopt);
  ASSERT_TRUE(r) << r.erro();
  const NormaisMensais& n = r->normais;
  EXPECT_EQ(n.codigoOmm, "A701");
  EXPECT_DOUBLE_EQ(n.altitudeM, 785.64);
  for (int m : {1, 7}) {
    const auto i = static_cast<size_t>(m - 1);
    SCOPED_TRACE(m);
    EXPECT_NEAR(n.pressaoNivelMarHpa[i], 1016.7, 0.2);  // reduced by the standard atmosphere
    EXPECT_NEAR(n.ventoMs[i], 1.8, 0.01);
    EXPECT_NEAR(n.direcaoVentoGraus[i], 120, 1e-9);
    EXPECT_NEAR(n.tOrvalhoC[i], r->TMed(m) - 5, 0.1);
    // 12, 18 and 24 UTC are 9, 15 and 21 h of the file's UTC-3 clock.
    EXPECT_NEAR(n.umidade12UtcPct[i], 59, 1);
    EXPECT_NEAR(n.umidade18UtcPct[i], 65, 1);
    EXPECT_NEAR(n.umidade24UtcPct[i], 71, 1);
    // The file has no precipitation, so the normal is NaN rather than zero.
    EXPECT_TRUE(std::isnan(n.precipitacaoMm[i]));  // no source
  }
  // An EPW without dew point, wind or pressure: its elevation, and the dew point from its
  // temperature and humidity.
  const auto epw = LeEpw(fx::Epw());
  ASSERT_TRUE(epw);
  const auto e = RegistroDoAnoMedido(*epw, std::nullopt);
  ASSERT_TRUE(e);
  EXPECT_DOUBLE_EQ(e->normais.altitudeM, 47);
  EXPECT_LT(e->normais.tOrvalhoC[1], e->TMed(2));
  EXPECT_GT(e->normais.tOrvalhoC[1], e->TMed(2) - 15);
  EXPECT_TRUE(std::isnan(e->normais.ventoMs[1]));
  EXPECT_TRUE(std::isnan(e->normais.pressaoNivelMarHpa[1]));
}

namespace {

// The fixture station year with a global of kt 0.55 in every hour with sun.
AnoMedido EstacaoInmet(double graus) {
  // Replaces each hour's global with 0.55 of the extraterrestrial horizontal value for that clock
  // hour, taking each day's offset from the file's longitude and zone. Index i/24 + 1 is the day
  // number from 1, and i % 24 is the clock hour. graus shifts every temperature so the two years
  // can be told apart in the averages.
  auto a = LeInmet(fx::Inmet(false));
  EXPECT_TRUE(a) << a.erro();
  const auto desloc = DeslocamentosPorDia(365, *a->longitude, *a->fuso);
  for (size_t i = 0; i < a->glo.size(); ++i)
    a->glo[i] = 0.55 * SolNaHoraLocal(static_cast<int>(i / 24) + 1, static_cast<int>(i % 24), desloc[i / 24], *a->latitude).etrh;
  for (double& t : a->temperatura) t += graus;
  return *a;
}

}  // namespace

TEST(EstacaoMedida, SeveralYearsAverageTheDaysWithoutLongGapsOfMonthsThatPass) {
  AnoMedido a = EstacaoInmet(0), b = EstacaoInmet(2);
  // A long gap on 5 January of the second year leaves that day out; its March reads high.
  for (size_t h = 4 * 24 + 10; h < 4 * 24 + 16; ++h) b.preenchida[h] = kTemperaturaPerfilMensal;
  // March of the second year (day indices 59 to 89) has its global raised by 60 %. That month
  // fails and is left out, so March counts only the first year's 31 days.
  for (size_t i = 59 * 24; i < 90 * 24; ++i) b.glo[i] *= 1.6;
  std::array<int, 12> dias{};
  const auto r = RegistroDosAnosMedidos({a, b}, std::nullopt, dias);
  ASSERT_TRUE(r) << r.erro();
  EXPECT_EQ(dias[0], 61);
  EXPECT_EQ(dias[1], 56);
  EXPECT_EQ(dias[2], 31);
  const auto soA = RegistroDoAnoMedido(a, std::nullopt);
  ASSERT_TRUE(soA);
  EXPECT_NEAR(r->TMed(3), soA->TMed(3), 1e-4);  // March of the first year alone
  // February uses both years' 28 days, so the +2 °C year moves the mean by exactly 1.
  EXPECT_NEAR(r->TMed(2), soA->TMed(2) + 1, 1e-4);
  // January weighs the +2 year's 30 days against 61 in total: 2 × 30 / 61 ≈ 0.98. The looser
  // tolerance allows for the dropped day's own temperature.
  EXPECT_NEAR(r->TMed(1), soA->TMed(1) + 2.0 * 30 / 61, 0.05);
  // Both years share the same global for February, so the radiation mean is unchanged.
  EXPECT_NEAR(r->Rad(2), soA->Rad(2), 1e-4);

  // A month no year passes is refused.
  AnoMedido c = a;
  for (size_t i = 59 * 24; i < 90 * 24; ++i) c.glo[i] *= 1.6;
  // With a single year whose March fails, no year supplies March, and the record is refused with a
  // message naming the month.
  EXPECT_NE(RegistroDosAnosMedidos({c}, std::nullopt, dias).erro().find("Nenhum ano tem março"), std::string::npos);
}

TEST_F(Importar, SeveralStationYearsSayTheDaysEachMonthUsed) {
  // Uses real INMET files from the shared data folder next to the source. The test is skipped when
  // that folder is absent.
  const fs::path pastaInmet = fs::path(QUORVANT_SOURCE_DIR) / ".." / "shared" / "data" / "inmet";
  if (!fs::exists(pastaInmet)) GTEST_SKIP() << "sem a pasta " << pastaInmet;
  std::vector<std::string> args = {"importar", "--home", H(), "--arquivos"};
  for (const auto& e : fs::directory_iterator(pastaInmet))
    if (e.path().filename().string().find("MIRANTE") != std::string::npos) args.push_back(e.path().string());
  args.insert(args.end(), {"--nome", "Mirante"});
  const Saida s = Executa(args);
  ASSERT_EQ(s.codigo, kSaidaOk) << s.err;
  EXPECT_NE(s.out.find("Dias usados: janeiro "), std::string::npos) << s.out;
  // Each month's days: some, and no more than the month has in the nine years.
  auto dias = [](const std::string& saida) {
    std::vector<int> v;
    const size_t p = saida.find("Dias usados:");
    if (p == std::string::npos) return v;
    std::stringstream ss(saida.substr(p, saida.find('\n', p) - p));
    for (std::string palavra; ss >> palavra;)
      if (std::isdigit(static_cast<unsigned char>(palavra[0]))) v.push_back(std::stoi(palavra));
    return v;
  };
  const auto usados = dias(s.out);
  ASSERT_EQ(usados.size(), 12u) << s.out;
  for (int m = 1; m <= 12; ++m) {
    EXPECT_GT(usados[static_cast<size_t>(m - 1)], 0) << m;
    EXPECT_LE(usados[static_cast<size_t>(m - 1)], 9 * DiasNoMes(m)) << m;
  }
  // One station file alone says its days too; a month without any is refused.
  const Saida curitiba = Executa({"importar", "--home", H(), "--arquivo",
                                  (pastaInmet / "INMET_S_PR_A807_CURITIBA_01-01-2024_A_31-12-2024.CSV").string(),
                                  "--nome", "Curitiba medida"});
  ASSERT_EQ(curitiba.codigo, kSaidaOk) << curitiba.err;
  const auto umAno = dias(curitiba.out);
  ASSERT_EQ(umAno.size(), 12u) << curitiba.out;
  for (int m = 1; m <= 12; ++m) EXPECT_LE(umAno[static_cast<size_t>(m - 1)], DiasNoMes(m)) << m;
  const Saida floripa = Executa({"importar", "--home", H(), "--arquivo",
                                 (pastaInmet / "INMET_S_SC_A806_FLORIANOPOLIS_01-01-2024_A_31-12-2024.CSV").string(),
                                 "--nome", "Floripa medida"});
  // The Florianópolis file is refused with a message naming April, the month it cannot supply.
  EXPECT_EQ(floripa.codigo, kSaidaFalha);
  EXPECT_NE(floripa.err.find("abril"), std::string::npos) << floripa.err;
  const auto estacoes = Estacoes();
  EXPECT_TRUE(std::any_of(estacoes.begin(), estacoes.end(), [](const tRad& e) { return e.nome == "Mirante"; }));
  // Files of two stations are refused, and nothing is stored.
  const Saida duas = Executa({"importar", "--home", H(), "--arquivos", args[4],
                              (pastaInmet / "INMET_N_AM_A101_MANAUS_01-01-2024_A_31-12-2024.CSV").string(), "--nome", "X"});
  EXPECT_EQ(duas.codigo, kSaidaFalha);
  EXPECT_NE(duas.err.find("mais de uma estação"), std::string::npos) << duas.err;
  const auto depois = Estacoes();
  EXPECT_FALSE(std::any_of(depois.begin(), depois.end(), [](const tRad& e) { return e.nome == "X"; }));
}

TEST_F(Importar, AClockThatDoesNotFitThePositionIsRefusedAndTheYearKept) {
  // The longitude with its sign flipped: the clock hours land six hours off the sun.
  const std::string certo = Grava("certo.epw", fx::Epw());
  ASSERT_EQ(Executa({"reorientar", "--home", H(), "--arquivo", certo, "--inclinacao", "10", "--azimute", "0"}).codigo,
            kSaidaOk);
  const fs::path met = home_.caminho() / "Projeto/DadosClima/DadosClima.met";
  const std::string antes = LeBytes(met);
  // Header field 7 gets the opposite sign. Each command must refuse, name the clock mismatch and
  // suggest the sign flip, without writing the .met or the output EPW.
  const std::string trocado = Grava("trocado.epw", fx::TrocaCampo(fx::Epw(), 1, 7, "50.83"));
  const Args comandos[] = {
      {"reorientar", "--home", H(), "--arquivo", trocado, "--inclinacao", "10", "--azimute", "0"},
      {"converter", "--home", H(), "--arquivo", trocado, "--formato", "epw", "--saida", H() + "/saida.epw"},
      {"avaliar", "--home", H(), "--arquivo", trocado}};
  for (const Args& args : comandos) {
    const Saida s = Executa(args);
    EXPECT_EQ(s.codigo, kSaidaFalha) << args[0];
    EXPECT_NE(s.err.find("não correspondem ao relógio"), std::string::npos) << args[0] << ": " << s.err;
    EXPECT_NE(s.err.find("sinal da longitude (com o sinal trocado ela seria"), std::string::npos) << s.err;
  }
  EXPECT_EQ(LeBytes(met), antes);
  EXPECT_FALSE(fs::exists(home_.caminho() / "saida.epw"));
}

TEST_F(Importar, NamesDifferingOnlyInAnAccentedCapitalAreOneStation) {
  const std::string epw = Grava("sj.epw", fx::Epw());
  // Name comparison folds case for accented capitals as well, so "SÃO JOAQUIM" matches the stored
  // "São Joaquim". The refusal quotes the stored spelling.
  ASSERT_EQ(Executa({"importar", "--home", H(), "--arquivo", epw, "--nome", "São Joaquim"}).codigo, kSaidaOk);
  const std::string antes = LeBytes(Banco());
  const std::string quente = Grava("quente.epw", fx::TrocaColuna(fx::Epw(), 9, 6, "30.0"));
  Saida s = Executa({"importar", "--home", H(), "--arquivo", quente, "--nome", "SÃO JOAQUIM"});
  EXPECT_EQ(s.codigo, kSaidaFalha);
  EXPECT_NE(s.err.find("uma estação chamada \"São Joaquim\""), std::string::npos) << s.err;
  EXPECT_EQ(LeBytes(Banco()), antes);
  // Replaced, the station is still one, found under either spelling.
  s = Executa({"importar", "--home", H(), "--arquivo", quente, "--nome", "SÃO JOAQUIM", "--substituir"});
  ASSERT_EQ(s.codigo, kSaidaOk) << s.err;
  const auto estacoes = Estacoes();
  EXPECT_EQ(std::count_if(estacoes.begin(), estacoes.end(),
                          [](const tRad& e) { return e.nome == "São Joaquim" || e.nome == "SÃO JOAQUIM"; }),
            1);
}

TEST_F(Importar, ControlCharactersInANameAreRefusedWhereverTheNameComesFrom) {
  const std::string antes = LeBytes(Banco());
  const std::string epw = Grava("bom.epw", fx::Epw());
  struct Caso {
    Args args;
    const char* mensagem;
  };
  // The three names carry a newline, an ESC sequence and a C1 control written as its two UTF-8
  // bytes. The string is split before "2J" so that the hex escape does not swallow the 2.
  const Caso casos[] = {
      {{"importar", "--home", H(), "--arquivo", epw, "--nome", "Linha\nnova"}, "caractere de controle (U+000A)"},
      {{"importar", "--home", H(), "--arquivo", epw, "--nome", "Tela\x1b[2J"}, "caractere de controle (U+001B)"},
      {{"importar", "--home", H(), "--arquivo", epw, "--nome", "C1\xc2\x9b" "2J"}, "caractere de controle (U+009B)"},
  };
  for (const Caso& c : casos) {
    const Saida s = Executa(c.args);
    // Any non-success exit is accepted. What matters is that the message names the code point.
    EXPECT_NE(s.codigo, kSaidaOk) << c.args.back();
    EXPECT_NE(s.err.find(c.mensagem), std::string::npos) << s.err;
    // The raw ESC byte must appear in neither stream, so the refusal cannot drive the user's
    // terminal.
    EXPECT_EQ(s.out.find('\x1b'), std::string::npos);
    EXPECT_EQ(s.err.find('\x1b'), std::string::npos) << "the refusal names the character, never prints it";
  }
  // Comparing inside EXPECT_TRUE prints the short message on failure instead of the whole
  // database.
  EXPECT_TRUE(LeBytes(Banco()) == antes) << "no station was stored";
}
