// A generated year exported for simulation programs: the EPW read as pvlib's read_epw
// reads it (its published column order) and the SAM CSV with the NSRDB names have no
// missing value in the weather columns, and the recorded normals follow the year.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli/argumentos.h"
#include "cli/comandos.h"
#include "colunas_pvlib.h"
#include "executa_cli.h"
#include "fixture_geracao.h"
#include "generation/normais_ano.h"
#include "pasta_temporaria.h"

using namespace quorvant;
using namespace quorvant::cli;
namespace fs = std::filesystem;

using quorvant::teste::Executa;
using quorvant::teste::kColunasPvlib;
using quorvant::teste::Saida;

namespace {

// pvlib.iotools.read_epw: the LOCATION line's fields (the data columns: kColunasPvlib).
const char* const kCamposLocal[] = {"loc", "city", "state-prov", "country", "data_type", "WMO_code",
                                    "latitude", "longitude", "TZ", "altitude"};
// The columns that must hold a value, with their missing codes.
const std::map<std::string, double> kAusentes = {
    {"temp_air", 99.9},           {"temp_dew", 99.9},       {"relative_humidity", 999},
    {"atmospheric_pressure", 999999}, {"wind_speed", 999},  {"wind_direction", 999},
    {"total_sky_cover", 99},      {"opaque_sky_cover", 99}, {"ghi_infrared", 9999}};

// Splits on sep. std::getline drops an empty last field after a trailing separator, so one is
// added back: "a,b," gives {"a","b",""}. An empty line gives no fields.
std::vector<std::string> Separa(const std::string& linha, char sep = ',') {
  std::vector<std::string> v;
  std::stringstream s(linha);
  std::string campo;
  while (std::getline(s, campo, sep)) v.push_back(campo);
  if (!linha.empty() && linha.back() == sep) v.emplace_back();
  return v;
}

// metadados maps each LOCATION field name to its text, and dados holds one map per hourly record,
// keyed by column name.
struct EpwPvlib {
  std::map<std::string, std::string> metadados;
  std::vector<std::map<std::string, double>> dados;
};

EpwPvlib LeComoPvlib(const std::string& texto) {
  EpwPvlib e;
  std::stringstream s(texto);
  std::string linha;
  for (int n = 0; std::getline(s, linha); ++n) {
    // Lines end in CR LF, and getline leaves the CR in place.
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    if (n == 0) {
      const auto c = Separa(linha);
      // Only the first ten fields of the first line are named. Any extra field is ignored.
      for (size_t i = 0; i < c.size() && i < 10; ++i) e.metadados[kCamposLocal[i]] = c[i];
    }
    if (n < 8) continue;  // read_epw skips the eight header lines
    const auto c = Separa(linha);
    std::map<std::string, double> r;
    // Reads at most 35 columns. Column 5 is not converted, and std::stod throws on any other
    // non-numeric field, which fails the test.
    for (size_t i = 0; i < c.size() && i < 35; ++i)
      if (i != 5) r[kColunasPvlib[i]] = std::stod(c[i]);
    e.dados.push_back(std::move(r));
  }
  return e;
}

// Besides the site and monthly values, this call types a humidity and a name. The seed is fixed at
// 5.
Args Gerar(const fs::path& home) {
  return {"gerar",   "--home", home.string(), "--latitude", "-9.39", "--longitude", "40.52",
          "--radiacao", "6.1,6,5.8,5.3,4.8,4.5,4.8,5.6,6.3,6.4,6.4,6.2",
          "--tmax", "33,32,32,31,30,29,29,30,32,34,34,33",
          "--tmed", "27,27,27,26,25,24,24,25,26,28,28,28",
          "--tmin", "22,22,22,22,21,19,19,19,20,22,22,22",
          "--urel", "57,58,60,60,60,61,59,54,50,47,50,54",
          "--nome", "Petrolina", "--semente", "5"};
}

void ConfereEpw(const std::string& texto, double elevacao, const std::string& codigo) {
  const EpwPvlib e = LeComoPvlib(texto);
  // A typed point has no altitude, so the expected elevation is 0. The tolerance of 5 m covers
  // rounding.
  EXPECT_NEAR(std::stod(e.metadados.at("altitude")), elevacao, 5);
  EXPECT_EQ(e.metadados.at("WMO_code"), codigo);
  // 8760 records are one hourly year of 365 days. The ASSERT stops before indexing a short file.
  ASSERT_EQ(e.dados.size(), 8760u);
  for (size_t i = 0; i < e.dados.size(); ++i) {
    const auto& r = e.dados[i];
    // Each weather column must stay below its missing-value code in every hour. ASSERT stops at
    // the first bad hour, which keeps the output short.
    for (const auto& [coluna, ausente] : kAusentes) ASSERT_LT(r.at(coluna), ausente) << coluna << " hora " << i;
    // The data dictionary's ranges.
    ASSERT_GT(r.at("temp_air"), -70);
    ASSERT_LT(r.at("temp_air"), 70);
    ASSERT_GT(r.at("temp_dew"), -70);
    // The dew point may equal the air temperature but never exceed it.
    ASSERT_LE(r.at("temp_dew"), r.at("temp_air")) << i;
    ASSERT_GE(r.at("relative_humidity"), 0);
    ASSERT_LE(r.at("relative_humidity"), 110);
    ASSERT_GE(r.at("atmospheric_pressure"), 31000);
    ASSERT_LE(r.at("atmospheric_pressure"), 120000);
    ASSERT_GE(r.at("wind_speed"), 0);
    ASSERT_LE(r.at("wind_speed"), 40);
    ASSERT_GE(r.at("wind_direction"), 0);
    ASSERT_LE(r.at("wind_direction"), 360);
    ASSERT_LE(r.at("opaque_sky_cover"), r.at("total_sky_cover"));
    ASSERT_LE(r.at("total_sky_cover"), 10);
    ASSERT_GE(r.at("opaque_sky_cover"), 0);
    ASSERT_GE(r.at("ghi_infrared"), 0);
    ASSERT_GE(r.at("albedo"), 0);
    ASSERT_LE(r.at("albedo"), 1);
  }
}

}  // namespace

TEST(ExportaCompleto, AGeneratedYearGivesAnEpwWithEveryWeatherColumn) {
  PastaTemporaria home;
  fixture::PreparaPasta(home.caminho());
  ASSERT_EQ(Executa(Gerar(home.caminho())).codigo, kSaidaOk);
  const fs::path met = home.caminho() / "Projeto" / "DadosClima" / "DadosClima.met";
  const fs::path epw = home.caminho() / "p.epw";
  const Args converter = {"converter", "--home", home.caminho().string(), "--formato", "epw",
                          "--saida", epw.string(), "--fuso", "-3"};

  // A typed point: its humidity only; altitude unknown.
  Saida s = Executa(converter);
  ASSERT_EQ(s.codigo, kSaidaOk) << s.err;
  const std::string semNormais = fixture::Le(epw);
  ConfereEpw(semNormais, 0, "-");
  EXPECT_NE(semNormais.find("DATA PERIODS,1,1,Data,Monday, 1/1,12/31"), std::string::npos);

  // A station: its normals recorded beside the year go into the file.
  NormaisDoAno normais = *LeNormaisAno(met);
  // Pressure 1011 hPa and wind 3.1 m/s are set in every month, so the hourly means are
  // predictable.
  normais.normais.altitudeM = 376;
  normais.normais.codigoOmm = "82983";
  normais.normais.pressaoNivelMarHpa.fill(1011);
  normais.normais.ventoMs.fill(3.1);
  // The normals are written back beside the year, and converter reads them from there.
  ASSERT_TRUE(GravaNormaisAno(met, normais));
  s = Executa(converter);
  ASSERT_EQ(s.codigo, kSaidaOk) << s.err;
  const std::string comNormais = fixture::Le(epw);
  ConfereEpw(comNormais, 376, "82983");
  const EpwPvlib lido = LeComoPvlib(comNormais);
  double pressao = 0, vento = 0;
  for (const auto& r : lido.dados) pressao += r.at("atmospheric_pressure"), vento += r.at("wind_speed");
  // The EPW pressure is in Pa, so it is 100 times the station pressure in hPa; the tolerance of
  // 100 Pa is 1 hPa.
  EXPECT_NEAR(pressao / 8760, 100 * PressaoNaEstacaoHpa(1011, 376), 100);
  EXPECT_NEAR(vento / 8760, 3.1, 0.05);

  // The same year exports the same file; a re-oriented year keeps the normals.
  ASSERT_EQ(Executa(converter).codigo, kSaidaOk);
  // Converting the same year twice must give identical bytes.
  EXPECT_EQ(fixture::Le(epw), comNormais);
  ASSERT_EQ(Executa({"reorientar", "--home", home.caminho().string(), "--inclinacao", "20", "--azimute", "0"}).codigo,
            kSaidaOk);
  // reorientar rewrites the default year, and its recorded normals must come through unchanged.
  EXPECT_EQ(LeNormaisAno(met), normais);

  // --urel still overrides the humidity.
  ASSERT_EQ(Executa({"converter", "--home", home.caminho().string(), "--formato", "epw", "--saida", epw.string(),
                     "--fuso", "-3", "--urel", "90,90,90,90,90,90,90,90,90,90,90,90"})
                .codigo,
            kSaidaOk);
  double umidade = 0;
  for (const auto& r : LeComoPvlib(fixture::Le(epw)).dados) umidade += r.at("relative_humidity");
  // A requested 90 % must pull the yearly mean above 85, whatever the stored normals hold.
  EXPECT_GT(umidade / 8760, 85);
}

TEST(ExportaCompleto, TheSamCsvCarriesTheNsrdbWeatherColumns) {
  PastaTemporaria home;
  fixture::PreparaPasta(home.caminho());
  ASSERT_EQ(Executa(Gerar(home.caminho())).codigo, kSaidaOk);
  const fs::path sam = home.caminho() / "p.csv";
  const Saida s = Executa({"converter", "--home", home.caminho().string(), "--formato", "sam", "--saida", sam.string(),
                           "--fuso", "-3"});
  ASSERT_EQ(s.codigo, kSaidaOk) << s.err;
  std::stringstream texto(fixture::Le(sam));
  std::string linha;
  // The third line holds the column names. The two lines before it are read past.
  for (int i = 0; i < 3; ++i) std::getline(texto, linha);
  const auto colunas = Separa(linha);
  const std::vector<std::string> esperadas = {"Year", "Month", "Day", "Hour", "Minute", "GHI", "DNI", "DHI", "Tdry",
                                              "Dew Point", "Relative Humidity", "Pressure", "Wind Speed",
                                              "Wind Direction", "Surface Albedo"};
  ASSERT_EQ(colunas, esperadas);
  int linhas = 0;
  while (std::getline(texto, linha)) {
    const auto c = Separa(linha);
    ASSERT_EQ(c.size(), esperadas.size()) << linha;
    // From index 9, Dew Point, onward, no field may be empty or hold the -9999 missing code.
    for (size_t k = 9; k < c.size(); ++k) ASSERT_FALSE(c[k].empty() || c[k] == "-9999") << linha;
    // Index 9 is Dew Point and index 8 is Tdry, so the dew point must not exceed the air
    // temperature.
    ASSERT_LE(std::stod(c[9]), std::stod(c[8])) << linha;
    ASSERT_LE(std::stod(c[10]), 100) << linha;
    ++linhas;
  }
  EXPECT_EQ(linhas, 8760);
}
