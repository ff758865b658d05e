// The three writers, read back with the small readers of the published layouts.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <vector>

#include "ano_teste.h"
#include "core/trad.h"
#include "formatos/ano_hora_local.h"
#include "formatos/escrita_csv.h"
#include "formatos/escrita_epw.h"
#include "formatos/escrita_sam.h"
#include "formatos/exportacao_ano.h"
#include "formatos/texto_formatos.h"
#include "leitores_publicados.h"
#include "pasta_temporaria.h"

using namespace quorvant;

namespace {

// Longitude is given as positive 51.17 and is written as -51.17 in both EPW and SAM. The input
// therefore counts west as positive.
constexpr double kLatitude = -30.05, kLongitude = 51.17;

// The accented name with a comma checks the ASCII conversion of header text. Tilt 30 and azimuth
// -15 must appear in COMMENTS 1.
LocalFormato Local() {
  LocalFormato l;
  l.nome = "São Jerônimo, RS";
  l.sigla = "RS";
  l.latitude = kLatitude;
  l.longitude = kLongitude;
  l.fuso = -3;
  l.inclinacao = "30";
  l.azimute = "-15";
  return l;
}

// Builds test years k = 1..anos and converts them to local time at UTC-3. Year k is written as
// 2000 + k, so one year gives 2001.
std::vector<HoraLocal> Horas(int anos = 1) {
  std::vector<DadosAnoClimatico> v;
  for (int k = 1; k <= anos; ++k) v.push_back(ano_teste::Ano(kLatitude, k));
  return ConverteParaHoraLocal(v, 1, kLatitude, kLongitude, -3);
}

// Humidity is one value per month. The falling second half, down to 5 in December, gives a wide
// range of dew points to check.
const UmidadeMensal kUmidade = {80, 81, 82, 83, 84, 85, 70, 60, 50, 40, 30, 5};

// Dew point by the Magnus form with the Alduchov–Eskridge (1996) coefficients, a
// published variant close enough to check the written value.
double Orvalho(double t, double rh) {
  const double g = std::log(rh / 100) + 17.625 * t / (243.04 + t);
  return 243.04 * g / (17.625 - g);
}

}  // namespace

TEST(EscritaEpw, HeaderAndRecordsFollowTheDataDictionary) {
  const auto horas = Horas();
  OpcoesEscrita opcoes;
  opcoes.geracao = InfoGeracao{"autorregressivo", "persistente", 4242};
  const auto e = leitores::LeEpw(TextoEpw(horas, Local(), opcoes));
  ASSERT_TRUE(e.erro.empty()) << e.erro;
  EXPECT_TRUE(e.crlf);
  // LOCATION in order, latitude north positive, longitude east positive, zone in hours.
  EXPECT_EQ(e.cidade, "Sao Jeronimo  RS");
  EXPECT_EQ(e.estado, "RS");
  EXPECT_EQ(e.pais, "BRA");
  EXPECT_EQ(e.fonte, "Quorvant 2 (ano sintetico)");
  EXPECT_EQ(e.wmo, "-");
  EXPECT_DOUBLE_EQ(e.latitude, -30.05);
  EXPECT_DOUBLE_EQ(e.longitude, -51.17);
  EXPECT_DOUBLE_EQ(e.fuso, -3);
  EXPECT_DOUBLE_EQ(e.elevacao, 0);
  // With no design or ground data in the options, these header lines carry a count of 0.
  EXPECT_EQ(e.cabecalho[1], "DESIGN CONDITIONS,0");
  EXPECT_EQ(e.cabecalho[2], "TYPICAL/EXTREME PERIODS,0");
  EXPECT_EQ(e.cabecalho[3], "GROUND TEMPERATURES,0");
  EXPECT_EQ(e.cabecalho[4], "HOLIDAYS/DAYLIGHT SAVINGS,No,0,0,0");
  EXPECT_NE(e.cabecalho[5].find("inclinacao 30 graus; azimute -15 graus"), std::string::npos) << e.cabecalho[5];
  EXPECT_NE(e.cabecalho[6].find("modelo horario autorregressivo; modelo de temperatura persistente; semente 4242"),
            std::string::npos)
      << e.cabecalho[6];
  EXPECT_NE(e.cabecalho[6].find("UTC-3"), std::string::npos);
  // 1 January 2001 was a Monday.
  EXPECT_EQ(e.cabecalho[7], "DATA PERIODS,1,1,Data,Monday, 1/1,12/31");  // 1 January 2001
  // Every header byte must be ASCII.
  for (const auto& l : e.cabecalho)
    for (unsigned char c : l) EXPECT_LT(c, 0x80) << l;

  // 8760 records: hour 1..24, 365 days, minute 60.
  ASSERT_EQ(e.registros.size(), 8760u);
  std::set<std::pair<int, int>> dias;
  for (size_t i = 0; i < e.registros.size(); ++i) {
    const auto& r = e.registros[i];
    EXPECT_EQ(r.ano, 2001);
    EXPECT_EQ(r.hora, static_cast<int>(i % 24) + 1);
    EXPECT_EQ(r.minuto, 60);
    dias.insert({r.mes, r.dia});
    // Fields the year does not hold: the dictionary's missing values.
    EXPECT_EQ(r.Campo(leitores::kOrvalho), 99.9);
    EXPECT_EQ(r.Campo(leitores::kUmidade), 999);
    EXPECT_EQ(r.Campo(leitores::kPressao), 999999);
    EXPECT_EQ(r.Campo(leitores::kInfravermelho), 9999);
    for (int n = 17; n <= 19; ++n) EXPECT_EQ(r.Campo(n), 999999);
    EXPECT_EQ(r.Campo(20), 9999);
    EXPECT_EQ(r.Campo(21), 999);
    EXPECT_EQ(r.Campo(leitores::kVentoVelocidade), 999);
    EXPECT_EQ(r.Campo(27), 9);
    EXPECT_EQ(r.Campo(30), 0.999);
    EXPECT_EQ(r.Campo(leitores::kNeve), 999);
    EXPECT_EQ(r.Campo(leitores::kPrecipitacao), 99);
    // What the year holds: whole Wh/m², temperature with one decimal.
    const auto& h = horas[i];
    EXPECT_NEAR(r.Campo(leitores::kBulboSeco), h.temperatura, 0.05);
    EXPECT_NEAR(r.Campo(leitores::kGhi), h.glo, 0.5);
    EXPECT_NEAR(r.Campo(leitores::kEtrh), h.etrh, 0.5);
    EXPECT_NEAR(r.Campo(leitores::kEtrn), h.etrn, 0.5);
    // The written components must stay consistent: GHI = DHI + DNI * cos(zenith), within the 0.5
    // left by rounding to whole Wh/m².
    EXPECT_LE(std::fabs(r.Campo(leitores::kGhi) - r.Campo(leitores::kDhi) - r.Campo(leitores::kDni) * h.cosZenital), 0.5);
  }
  // 365 distinct month-day pairs with no 29 February; 2001 is not a leap year either.
  EXPECT_EQ(dias.size(), 365u);
  EXPECT_EQ(dias.count({2, 29}), 0u);
}

TEST(EscritaEpw, HumidityAndDewPointWhenTheMonthlyHumidityIsKnown) {
  const auto horas = Horas();
  OpcoesEscrita opcoes;
  opcoes.umidade = kUmidade;
  const auto e = leitores::LeEpw(TextoEpw(horas, Local(), opcoes));
  ASSERT_TRUE(e.erro.empty()) << e.erro;
  // Every 97th hour is sampled. Each RH equals its month's value exactly, and the dew point
  // matches Magnus within 0.1 of the written dry bulb.
  for (size_t i = 0; i < e.registros.size(); i += 97) {
    const auto& r = e.registros[i];
    const double rh = kUmidade[static_cast<size_t>(r.mes - 1)];
    EXPECT_EQ(r.Campo(leitores::kUmidade), rh);
    EXPECT_NEAR(r.Campo(leitores::kOrvalho), Orvalho(r.Campo(leitores::kBulboSeco), rh), 0.1) << r.mes;
    EXPECT_LE(r.Campo(leitores::kOrvalho), r.Campo(leitores::kBulboSeco));
  }
  // When opcoes.geracao is left unset, COMMENTS 2 says that the models and seed are unknown.
  EXPECT_NE(e.cabecalho[6].find("modelos e semente desconhecidos"), std::string::npos);
}

// The SAM file uses the NSRDB header row and names, and hours are stamped 0..23 at their start.
// The RH column appears only when monthly humidity is given.
TEST(EscritaSam, NsrdbHeaderNamesAndHoursStampedAtTheirStart) {
  const auto horas = Horas();
  for (bool comUmidade : {false, true}) {
    OpcoesEscrita opcoes;
    if (comUmidade) opcoes.umidade = kUmidade;
    const std::string texto = TextoSam(horas, Local(), opcoes);
    const auto s = leitores::LeSam(texto);
    ASSERT_TRUE(s.erro.empty()) << s.erro;
    EXPECT_EQ(texto.substr(0, texto.find('\n')),
              "Source,Location ID,City,State,Country,Latitude,Longitude,Time Zone,Elevation,Local Time Zone");
    EXPECT_EQ(s.metadados.at("Time Zone"), "-3");
    EXPECT_EQ(s.metadados.at("Local Time Zone"), "-3");
    EXPECT_EQ(s.metadados.at("Elevation"), "0");
    EXPECT_EQ(s.metadados.at("Latitude"), "-30.05");
    EXPECT_EQ(s.metadados.at("Longitude"), "-51.17");
    EXPECT_EQ(s.metadados.at("City"), "Sao Jeronimo  RS");
    EXPECT_EQ(s.metadados.at("State"), "RS");
    const std::vector<std::string> colunas = comUmidade
        ? std::vector<std::string>{"Year", "Month", "Day", "Hour", "Minute", "GHI", "DNI", "DHI", "Tdry", "RH"}
        : std::vector<std::string>{"Year", "Month", "Day", "Hour", "Minute", "GHI", "DNI", "DHI", "Tdry"};
    EXPECT_EQ(s.colunas, colunas);
    ASSERT_EQ(s.linhas.size(), 8760u);
    for (size_t i = 0; i < s.linhas.size(); ++i) {
      const auto& l = s.linhas[i];
      // Start-of-hour stamps put hour i of each day at i % 24, so the last record is 23:00 on 31
      // December.
      EXPECT_EQ(l.at("Hour"), static_cast<double>(i % 24));
      EXPECT_EQ(l.at("Minute"), 0);
      EXPECT_NEAR(l.at("GHI"), horas[i].glo, 0.5);
      EXPECT_LE(std::fabs(l.at("GHI") - l.at("DHI") - l.at("DNI") * horas[i].cosZenital), 0.5);
      if (comUmidade) {
        EXPECT_EQ(l.at("RH"), kUmidade[static_cast<size_t>(l.at("Month") - 1)]);
      }
    }
    EXPECT_EQ(s.linhas.back().at("Month"), 12);
    EXPECT_EQ(s.linhas.back().at("Day"), 31);
    EXPECT_EQ(s.linhas.back().at("Hour"), 23);
  }
}

// Four years are written in order. Each row starts with an ISO start time carrying -03:00 (-180
// minutes). 2004 also gets 365 days, and global must equal direct plus diffuse.
TEST(EscritaCsv, EveryYearWithIsoStartTimesAndUnits) {
  const auto horas = Horas(4);
  const std::string texto = TextoCsv(horas, Local(), {});
  const auto c = leitores::LeCsv(texto);
  ASSERT_TRUE(c.erro.empty()) << c.erro;
  EXPECT_EQ(texto.substr(0, texto.find("\r\n")), kColunasCsv);
  ASSERT_EQ(c.linhas.size(), 4u * 8760);
  // The first data row's timestamp is 22 characters long.
  EXPECT_EQ(texto.substr(texto.find("\r\n") + 2, 22), "2001-01-01T00:00-03:00");
  for (size_t i = 0; i < c.linhas.size(); ++i) {
    const auto& l = c.linhas[i];
    EXPECT_EQ(l.ano, 2001 + static_cast<int>(i / 8760));
    EXPECT_EQ(l.hora, static_cast<int>(i % 24));
    EXPECT_EQ(l.minuto, 0);
    EXPECT_EQ(l.deslocamentoMin, -180);
    EXPECT_FALSE(l.mes == 2 && l.dia == 29);  // 2004 too has 365 days
    const double glo = l.valores[0], dir = l.valores[1], dif = l.valores[2], dni = l.valores[3];
    EXPECT_NEAR(glo, dir + dif, 1e-9);
    // Direct on the horizontal must match DNI * cos(zenith) within the one-decimal rounding, 0.05.
    EXPECT_LE(std::fabs(dir - dni * horas[i].cosZenital), 0.05 + 1e-9);
    EXPECT_NEAR(l.valores[9], horas[i].temperatura, 0.05);
  }
  // Whole-hour offsets are written as a sign followed by two-digit hours and minutes.
  EXPECT_EQ(DeslocamentoIso(0), "+00:00");
  EXPECT_EQ(DeslocamentoIso(-5), "-05:00");
  EXPECT_EQ(DeslocamentoIso(10), "+10:00");
}

TEST(Exportacao, WritesAtomicallyAndProposesNames) {
  PastaTemporaria pasta;
  const DadosAnoClimatico anos[] = {ano_teste::Ano(kLatitude)};
  PedidoExportacao pedido;
  pedido.formato = FormatoAno::Sam;
  pedido.saida = pasta.caminho() / "ano.csv";
  ASSERT_TRUE(ExportaAnoClimatico(anos, 1, Local(), pedido));
  EXPECT_TRUE(leitores::LeSam(leitores::LeArquivo(pedido.saida.string())).erro.empty());
  // A folder that does not exist: a failure, and nothing written.
  pedido.saida = pasta.caminho() / "nao" / "existe.epw";
  EXPECT_FALSE(ExportaAnoClimatico(anos, 1, Local(), pedido));
  EXPECT_FALSE(std::filesystem::exists(pedido.saida));

  const RotulosCabecalho r{"PORTO ALEGRE", "0", "45", "-30.05", "51.17"};
  // The name joins the locality, then the third label and the second label, with underscores. SAM
  // adds _sam before .csv.
  EXPECT_EQ(NomeExportacaoProposto(r, FormatoAno::Epw), "PORTO ALEGRE_45_0.epw");
  EXPECT_EQ(NomeExportacaoProposto(r, FormatoAno::Sam), "PORTO ALEGRE_45_0_sam.csv");
  EXPECT_EQ(NomeExportacaoProposto(r, FormatoAno::Csv), "PORTO ALEGRE_45_0.csv");
  // The slash and colon in the locality become underscores, and the signs of the labels are kept.
  EXPECT_EQ(NomeExportacaoProposto({"A/B:C", "-15", "-30", "", ""}, FormatoAno::Epw), "A_B_C_-30_-15.epw");
}

// UmidadeDoLocalGerado gives the site's 12 monthly humidities only when the labels match the
// site's name and latitude and every month has a value. A different name, a different latitude or
// a month of 0 gives nothing.
TEST(Exportacao, HumidityOfTheSiteOnlyForTheYearGeneratedForIt) {
  tRad local;
  local.nome = "PORTO ALEGRE";
  // Coordinates are in hundredths of a degree here, so -3005 matches the label "-30.05".
  local.latitude = -3005;
  local.longitude = 5117;
  for (int m = 1; m <= 12; ++m) local.URel(m, static_cast<int16_t>(70 + m));
  const RotulosCabecalho r{"PORTO ALEGRE", "0", "45", "-30.05", "51.17"};
  const auto u = UmidadeDoLocalGerado(local, r);
  ASSERT_TRUE(u.has_value());
  EXPECT_EQ((*u)[0], 71);
  EXPECT_EQ((*u)[11], 82);
  EXPECT_FALSE(UmidadeDoLocalGerado(local, {"CANOAS", "0", "45", "-30.05", "51.17"}).has_value());
  EXPECT_FALSE(UmidadeDoLocalGerado(local, {"PORTO ALEGRE", "0", "45", "-29.05", "51.17"}).has_value());
  local.URel(7, 0);  // a month without humidity
  EXPECT_FALSE(UmidadeDoLocalGerado(local, r).has_value());
}

TEST(TextoFormatos, AsciiHeaderTextsAndDewPoint) {
  // Accents are removed, the comma becomes a space, the double quote becomes a single quote, CR
  // and LF each become a space, and º becomes o.
  EXPECT_EQ(TextoAscii("São Paulo, \"Centro\"\r\nÁGUA ºC"), "Sao Paulo  'Centro'  AGUA oC");
  // A character with no ASCII form, such as €, becomes ?.
  EXPECT_EQ(TextoAscii("Ñandú €"), "Nandu ?");
  // Magnus over water: 20 °C at 50 % gives 9.3 °C; saturated air its own temperature.
  EXPECT_NEAR(PontoDeOrvalho(20, 50), 9.26, 0.02);
  EXPECT_NEAR(PontoDeOrvalho(25, 100), 25, 1e-9);
  // Halves round to the even integer: 2.5 gives 2 and 3.5 gives 4.
  EXPECT_EQ(TextoInteiro(2.5), "2");
  EXPECT_EQ(TextoInteiro(3.5), "4");
}
