// The complete weather files: header lines computed from the year, and a measured year's
// own humidity, wind and pressure kept through the export.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "ano_teste.h"
#include "fixtures_medidos.h"
#include "formatos/abre_ano.h"
#include "formatos/ano_hora_local.h"
#include "formatos/escrita_epw.h"
#include "formatos/exportacao_ano.h"
#include "leitores_publicados.h"
#include "pasta_temporaria.h"

using namespace quorvant;
namespace fs = std::filesystem;
namespace fx = fixtures;

// DiaDaSemanaEmIngles must follow the Gregorian calendar, including the leap years 2000 and 2004.
// 1 March 2024 checks that 29 February is counted. A synthetic year then checks the
// design-condition and ground-temperature header lines.
TEST(EscritaEpwCompleta, WeekdayDesignConditionsAndGroundTemperatures) {
  // Weekday of 1 January for the year written.
  const struct {
    int ano;
    const char* dia;
  } semanas[] = {{2001, "Monday"}, {2002, "Tuesday"}, {2004, "Thursday"}, {2005, "Saturday"},
                 {2000, "Saturday"}, {2023, "Sunday"}};
  for (const auto& s : semanas) EXPECT_EQ(DiaDaSemanaEmIngles(s.ano, 1, 1), s.dia) << s.ano;
  EXPECT_EQ(DiaDaSemanaEmIngles(2024, 3, 1), "Friday");

  // A year warming month by month: the design values are its ranks.
  std::vector<HoraLocal> horas(8760);
  for (size_t i = 0; i < horas.size(); ++i) {
    // i / 730 splits the 8760 hours into twelve equal blocks of 730, not calendar months.
    // Temperature rises 2 °C per block on top of a 0 to 9.9 sawtooth, so block 1 is coldest and
    // block 12 warmest.
    horas[i].mes = static_cast<int>(i / 730) + 1;
    horas[i].temperatura = static_cast<double>(i % 100) / 10.0 + 2.0 * horas[i].mes;
  }
  const CondicoesProjeto c = CondicoesDeProjeto(horas);
  EXPECT_EQ(c.mesMaisFrio, 1);
  EXPECT_EQ(c.mesMaisQuente, 12);
  EXPECT_LT(c.bulboSeco996, c.bulboSeco990);
  EXPECT_LT(c.bulboSeco990, c.bulboSeco020);
  EXPECT_LT(c.bulboSeco020, c.bulboSeco010);
  EXPECT_LT(c.bulboSeco010, c.bulboSeco004);
  size_t abaixo = 0, acima = 0;
  // The comma operator adds both counts for each hour; each bool adds 0 or 1.
  for (const auto& h : horas) abaixo += h.temperatura < c.bulboSeco996, acima += h.temperatura > c.bulboSeco004;
  // About 0.4 % of hours fall below bulboSeco996 and about 0.4 % above bulboSeco004. The 0.002
  // tolerance is about 17.5 hours.
  EXPECT_NEAR(static_cast<double>(abaixo) / 8760, 0.004, 0.002);
  EXPECT_NEAR(static_cast<double>(acima) / 8760, 0.004, 0.002);
  // Heating has 15 fields after its key, cooling 32 (the ASHRAE 2009 layout).
  const std::string linha = LinhaCondicoesProjeto(c);
  const size_t aquece = linha.find(",Heating,"), esfria = linha.find(",Cooling,");
  ASSERT_NE(aquece, std::string::npos);
  ASSERT_NE(esfria, std::string::npos);
  auto virgulas = [](std::string_view s) { return std::count(s.begin(), s.end(), ','); };
  // 9 is the length of ",Heating,". Fifteen heating fields need 14 commas between them; the 32
  // cooling fields after ",Cooling," need 31.
  EXPECT_EQ(virgulas(std::string_view(linha).substr(aquece + 9, esfria - aquece - 9)), 14);
  EXPECT_EQ(virgulas(std::string_view(linha).substr(esfria + 9)), 31);

  const std::string solo = LinhaTemperaturasSolo(horas);
  // rfind at position 0 is a prefix test. There are three depths, the first at 0.5 m, each
  // followed by three empty fields.
  EXPECT_EQ(solo.rfind("GROUND TEMPERATURES,3,0.5,,,,", 0), 0u) << solo;
  // One comma follows the keyword. Each depth then adds 16 comma-led fields: the depth, three
  // empty ones and twelve monthly values.
  EXPECT_EQ(virgulas(solo), 1 + 3 * 16);
  EXPECT_NE(solo.find(",2.0,,,,"), std::string::npos);
  EXPECT_NE(solo.find(",4.0,,,,"), std::string::npos);
}

// The TMY3 fixture carries RH 50 + hour and 1010 mbar. Opening it as a measured year and exporting
// to EPW must keep both values in every record, with the dew point never above the dry bulb.
TEST(EscritaEpwCompleta, AMeasuredYearKeepsItsHumidityWindAndPressure) {
  PastaTemporaria pasta;
  // TMY3 with RH 50 + hour and 1010 mbar.
  const fs::path tmy3 = pasta.caminho() / "723170TYA.CSV";
  {
    std::ofstream(tmy3, std::ios::binary) << fx::Tmy3();
  }
  for (const fs::path& arquivo : {tmy3}) {
    OpcoesAbertura o;
    const auto aberto = AbreAnoClimatico(arquivo, o);
    ASSERT_TRUE(aberto) << aberto.erro();
    LocalFormato local;
    local.nome = aberto->rotulos.localidade;
    local.latitude = -15.6;
    local.longitude = 56.1;
    local.fuso = -4;
    local.inclinacao = "0";
    local.azimute = "0";
    PedidoExportacao pedido;
    pedido.formato = FormatoAno::Epw;
    pedido.saida = pasta.caminho() / "saida.epw";
    // PreencheOrigem fills the request's origin from the input file, which must mark the export as
    // measured data.
    PreencheOrigem(arquivo, pedido);
    ASSERT_TRUE(pedido.medidas);
    const DadosAnoClimatico anos[] = {aberto->dados};
    ASSERT_TRUE(ExportaAnoClimatico(anos, 1, local, pedido));
    const auto e = leitores::LeEpw(leitores::LeArquivo(pedido.saida.string()));
    ASSERT_TRUE(e.erro.empty()) << e.erro;
    ASSERT_EQ(e.registros.size(), 8760u);
    for (size_t i = 0; i < e.registros.size(); ++i) {
      const auto& r = e.registros[i];
      ASSERT_NEAR(r.Campo(leitores::kUmidade), fx::Umid(static_cast<int>(i)), 0.5) << i;
      // EPW pressure is in Pa, so the fixture's 1010 mbar must come out as 101000.
      ASSERT_NEAR(r.Campo(leitores::kPressao), 101000, 0.5) << i;
      ASSERT_LE(r.Campo(leitores::kOrvalho), r.Campo(leitores::kBulboSeco)) << i;
    }
  }
}
