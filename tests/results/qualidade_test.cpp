// Quality statistics of a climate year: each figure on a small year built to show it.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "core/latin1.h"
#include "pasta_temporaria.h"
#include "results/qualidade_ano.h"
#include "results/registros_clima.h"
#include "results/tabela_qualidade.h"
#include "solar/geometria.h"

namespace quorvant {
namespace {

// One calm year: sun from 6 h to 17 h with ETRH 800 Wh/m², GLO half of it, 40 % of it
// diffuse; a temperature of 15 °C all the time.
RegistrosClima AnoCalmo(int anos = 1) {
  RegistrosClima r;
  r.nome = "Calmo";
  r.latitude = -23.5;
  for (int i = 0; i < kHorasPorAno * anos; ++i) {
    const int h = i % 24;
    const double etrh = (h >= 6 && h <= 17) ? 800 : 0;
    const double glo = etrh / 2;
    r.etrh.push_back(etrh);
    r.glo.push_back(glo);
    r.dif.push_back(0.4 * glo);
    r.dir.push_back(glo - 0.4 * glo);
    r.temp.push_back(15.0);
  }
  return r;
}

size_t Hora(int diaDoAno, int hora) { return static_cast<size_t>((diaDoAno - 1) * 24 + hora); }

// Anything but whole years is refused at the entry, with the count in the message: two
// days (which once ran the monthly figures past the end of the series), a year and an
// hour, nothing, and a temperature series shorter than the others.
TEST(QualidadeAno, OnlyWholeYearsAreEvaluated) {
  RegistrosClima curto = AnoCalmo();
  curto.etrh.resize(48);
  curto.glo.resize(48);
  curto.dir.resize(48);
  curto.dif.resize(48);
  curto.temp.resize(48);
  RegistrosClima maisUmaHora = AnoCalmo();
  maisUmaHora.etrh.push_back(0);
  maisUmaHora.glo.push_back(0);
  maisUmaHora.dir.push_back(0);
  maisUmaHora.dif.push_back(0);
  maisUmaHora.temp.push_back(15);
  RegistrosClima semTemperatura = AnoCalmo();
  semTemperatura.temp.resize(48);
  const struct {
    RegistrosClima registros;
    const char* trecho;
  } casos[] = {{curto, "48 registros"}, {maisUmaHora, "8761 registros"}, {RegistrosClima{}, "0 registros"},
               {semTemperatura, "mesmas 8760 horas"}};
  for (const auto& c : casos) {
    const auto q = AvaliaAno(c.registros);
    ASSERT_FALSE(q) << c.trecho;
    EXPECT_NE(q.erro().find(c.trecho), std::string::npos) << q.erro();
  }
}

TEST(QualidadeAno, ACalmYearHasNoFaultAndItsMeansAreExact) {
  const QualidadeAno q = *AvaliaAno(AnoCalmo(2));
  EXPECT_EQ(q.anos, 2);
  EXPECT_EQ(q.dias, 730);
  for (const MesQualidade& m : q.meses) {
    EXPECT_DOUBLE_EQ(m.glo, 12 * 400 / 1000.0);
    EXPECT_DOUBLE_EQ(m.tmed, 15.0);
    EXPECT_DOUBLE_EQ(m.amplitude, 0.0);
    EXPECT_DOUBLE_EQ(m.desvioDiario, 0.0);
  }
  EXPECT_EQ(q.histogramaKt[10], 730);  // every day in 0.50-0.55
  EXPECT_DOUBLE_EQ(q.ktMedio, 0.5);
  EXPECT_DOUBLE_EQ(q.ktDesvio, 0.0);
  EXPECT_EQ(q.maiorPasso, 0.0);
  EXPECT_EQ(q.passosGrandes + q.diasComOscilacao + q.gloAcimaEtrh + q.ktAcimaDeUm + q.difAcimaGlo + q.somaComponentes, 0);
  EXPECT_FALSE(q.tempForaLimites.has_value());  // no TMax/TMin given
  // The diffuse fraction lands in the band of kt = 0.5.
  for (const FaixaDifusa& f : q.difusaPorFaixa) {
    if (f.ktMin <= 0.5 && 0.5 < f.ktMax) {
      EXPECT_EQ(f.horas, 730 * 12);
      EXPECT_NEAR(f.fracaoMedia, 0.4, 1e-12);
    } else {
      EXPECT_EQ(f.horas, 0);
    }
  }
}

TEST(QualidadeAno, TemperatureFaultsAndBrokenBoundsAreCountedWhereTheyHappen) {
  RegistrosClima r = AnoCalmo();
  // 5 January: 15 -> 32 -> 15 °C at 11 h (two opposite swings of 17 °C).
  r.temp[Hora(5, 11)] = 32;
  // 20 January, 3 h: 40 °C, above the day's upper bound of 35 + 0.17·23.5 = 39.0 °C.
  r.temp[Hora(20, 3)] = 40;
  // 10 February all day at 20 °C: two midnight steps of 5 °C.
  for (int h = 0; h < 24; ++h) r.temp[Hora(41, h)] = 20;
  // Radiation faults on 3 March: GLO with ETRH 0; DIF above GLO; DIR + DIF apart from GLO.
  r.glo[Hora(62, 5)] = 3;
  r.dif[Hora(62, 5)] = 3;
  r.dir[Hora(62, 5)] = 0;
  r.dif[Hora(62, 8)] = 401;
  r.dir[Hora(62, 8)] = -1;
  r.dir[Hora(62, 9)] += 2;
  // 4 March, 12 h: kt above 1.
  r.glo[Hora(63, 12)] = 900;
  r.dir[Hora(63, 12)] = 900 - r.dif[Hora(63, 12)];

  EntradasMensais e;
  e.tmax.emplace();
  e.tmin.emplace();
  e.tmax->fill(30);
  e.tmin->fill(22);
  const QualidadeAno q = *AvaliaAno(r, e);
  EXPECT_DOUBLE_EQ(q.maiorPasso, 25.0);
  EXPECT_EQ(q.instanteMaiorPasso.ano, 1);
  EXPECT_EQ(q.instanteMaiorPasso.mes, 1);
  EXPECT_EQ(q.instanteMaiorPasso.dia, 20);
  EXPECT_EQ(q.instanteMaiorPasso.hora, 3);
  EXPECT_EQ(q.passosGrandes, 4);
  EXPECT_EQ(q.diasComOscilacao, 2);
  EXPECT_DOUBLE_EQ(q.maiorPassoMeiaNoite, 5.0);
  EXPECT_EQ(q.gloAcimaEtrh, 2);  // 3 March 5 h and 4 March 12 h
  EXPECT_EQ(q.ktAcimaDeUm, 1);   // only the hour with ETRH > 0
  EXPECT_EQ(q.difAcimaGlo, 1);
  EXPECT_EQ(q.somaComponentes, 1);
  ASSERT_TRUE(q.tempForaLimites.has_value());
  EXPECT_EQ(*q.tempForaLimites, 1);
  EXPECT_DOUBLE_EQ(q.meses[0].amplitude, (17.0 + 25.0) / 31);
}

TEST(QualidadeAno, TiltedHoursBeyondWhatTheSunGivesAreBrokenBounds) {
  RegistrosClima r = AnoCalmo();
  EXPECT_EQ((*AvaliaAno(r)).inclinadaAcimaDoSol, 0);  // a year without surface columns
  r.tiltRad = r.glo;
  r.tiltDir = r.dir;
  // 13 February, 18 h: the little sunset hour a re-orientation once blew up.
  r.glo[Hora(44, 18)] = 14;
  r.tiltRad[Hora(44, 18)] = 3376;
  r.tiltDir[Hora(44, 18)] = 3366;
  // 2 July, 12 h: a modest beam, but TiltRad above GLO plus the normal irradiance (about 1322).
  r.tiltDir[Hora(183, 12)] = 300;
  r.tiltRad[Hora(183, 12)] = r.glo[Hora(183, 12)] + 1340;
  // 1 July, 12 h: a beam close to the normal irradiance is possible.
  r.tiltDir[Hora(182, 12)] = 1300;
  r.tiltRad[Hora(182, 12)] = r.glo[Hora(182, 12)] + 1300;
  const QualidadeAno q = *AvaliaAno(r);
  EXPECT_EQ(q.inclinadaAcimaDoSol, 2);
  EXPECT_NE(CsvQualidade(MontaTabelaQualidade(q, {}, "Calmo")).find("\nlimites,inclinada_sol,horas,2\n"),
            std::string::npos);
}

TEST(QualidadeAno, PersistenceUsesConsecutivePairsAndIgnoresTheSeasons) {
  // Alternating days and hours: every lag-1 autocorrelation is close to -1. A seasonal
  // course of several degrees is added to the daily temperature and must not count.
  RegistrosClima r = AnoCalmo();
  for (int d = 0; d < kDiasPorAno; ++d) {
    const double sinal = d % 2 ? 1.0 : -1.0;
    const double estacao = 8.0 * std::cos(2 * 3.14159265 * d / 365.0);
    for (int h = 0; h < 24; ++h) {
      const size_t i = static_cast<size_t>(d * 24 + h);
      r.temp[i] = 20 + estacao + sinal;
      if (r.etrh[i] > 0) {
        const double kt = 0.5 + 0.2 * sinal + (h % 2 ? 0.1 : -0.1);
        r.glo[i] = kt * r.etrh[i];
        r.dif[i] = 0.4 * r.glo[i];
        r.dir[i] = r.glo[i] - r.dif[i];
      }
    }
  }
  const QualidadeAno q = *AvaliaAno(r);
  EXPECT_LT(q.autocorrelacaoTempDiaria, -0.9);
  EXPECT_LT(q.autocorrelacaoKtDiario, -0.9);
  EXPECT_LT(q.autocorrelacaoResiduoHorario, -0.9);
  EXPECT_NEAR(q.ktDesvio, 0.2, 1e-5);
}

void Escreve(const std::filesystem::path& p, const std::string& texto) { std::ofstream(p, std::ios::binary) << texto; }

std::string ArquivoAnos(int horas, const std::string& extra = "") {
  std::string s = ParaLatin1("Num_anos=2,Nome=São Tomé,Azimute=0,Inclinação=25,Latitude=-23.5,Longitude=46.62\r\n") +
                  "Year,Month,Day,Hour,ETRH,GLO,DIR,DIF,TiltRad,Modif,CosAng,CosTz,Temp*10,TiltDIR,TiltDIF,TiltAlb\r\n";
  for (int i = 0; i < horas; ++i) s += "1,1,1," + std::to_string(i % 24) + ",800,400,240,160,300,.9,.5,.4,215,1,2,3\r\n";
  return s + extra;
}

TEST(LeRegistrosClima, ReadsEveryYearAndRefusesWhatIsNotWholeYears) {
  PastaTemporaria pasta;
  const auto arquivo = pasta.caminho() / "ano.met";
  Escreve(arquivo, ArquivoAnos(2 * kHorasPorAno));
  auto r = LeRegistrosClima(arquivo);
  ASSERT_TRUE(r) << r.erro();
  EXPECT_EQ(r->Anos(), 2);
  EXPECT_EQ(r->nome, "São Tomé");
  ASSERT_TRUE(r->latitude.has_value());
  EXPECT_DOUBLE_EQ(*r->latitude, -23.5);
  EXPECT_DOUBLE_EQ(r->temp[5], 21.5);
  EXPECT_DOUBLE_EQ(r->dif[5], 160);
  EXPECT_DOUBLE_EQ(r->tiltRad[5], 300);
  EXPECT_DOUBLE_EQ(r->tiltDir[5], 1);

  Escreve(arquivo, ArquivoAnos(kHorasPorAno + 1));
  EXPECT_EQ(LeRegistrosClima(arquivo).erro(), kMensagemRegistrosIncompletos);
  Escreve(arquivo, ArquivoAnos(30, "1,1,2,0,800,x,240,160,300,.9,.5,.4,215,1,2,3\r\n"));
  EXPECT_NE(LeRegistrosClima(arquivo).erro().find("linha 33"), std::string::npos);
  EXPECT_FALSE(LeRegistrosClima(pasta.caminho() / "nao_existe.met"));
  EXPECT_FALSE(LeRegistrosClima(pasta.caminho()));  // a folder
}

TEST(TabelaQualidade, TheThreeFormsCarryTheSameCells) {
  EntradasMensais e;
  e.radiacao.emplace();
  e.radiacao->fill(4.5);
  const TabelaQualidade t = MontaTabelaQualidade(*AvaliaAno(AnoCalmo(), e), e, "Calmo, \"SP\"");

  const std::string csv = CsvQualidade(t);
  EXPECT_EQ(csv.rfind("secao,item,coluna,valor\n", 0), 0u);
  EXPECT_NE(csv.find("\nmensal,3,glo,4.8\n"), std::string::npos);
  EXPECT_NE(csv.find("\nmensal,3,glo_entrada,4.5\n"), std::string::npos);
  EXPECT_EQ(csv.find("tmed_entrada"), std::string::npos);  // not given: left out
  EXPECT_NE(csv.find("\nlimites,glo_etrh,horas,0\n"), std::string::npos);

  const std::string json = JsonQualidade(t);
  EXPECT_EQ(json.rfind("{\"nome\":\"Calmo, \\\"SP\\\"\",\"anos\":1,", 0), 0u);
  EXPECT_NE(json.find("{\"chave\":\"1\",\"rotulo\":\"Jan\",\"valores\":[4.8,4.5,15,null,"), std::string::npos);

  // Text: every line of a section's table has the same width; absent values show "-".
  const std::string texto = TextoQualidade(t);
  const size_t inicio = texto.find("Médias mensais");
  ASSERT_NE(inicio, std::string::npos);
  size_t largura = 0;
  size_t pos = texto.find('\n', inicio) + 1;
  for (int l = 0; l < 13; ++l) {
    const size_t fim = texto.find('\n', pos);
    const std::string linha = DeLatin1(ParaLatin1(texto.substr(pos, fim - pos)));  // counts characters
    const size_t n = ParaLatin1(linha).size();
    if (l == 0) largura = n;
    EXPECT_EQ(n, largura) << linha;
    pos = fim + 1;
  }
  // Right-aligned under captions with their units ("GLO (kWh/m² dia)", "GLO ent. (kWh/m² dia)",
  // "Tméd (°C)", "Tméd ent. (°C)").
  const std::string celulas = "  " + std::string(11, ' ') + "4.800" + "  " + std::string(16, ' ') + "4.500" + "  " +
                              std::string(4, ' ') + "15.00" + "  " + std::string(13, ' ') + "-";
  EXPECT_NE(texto.find(celulas), std::string::npos) << texto;
  // Each month ends with its reference: the calm year's GLO is 6.7 % above the input.
  EXPECT_NE(texto.find("  fora: GLO 6,7 % (GLO ±3 %, Tméd ±0,5 °C, Ampl. ±10 % da entrada)"), std::string::npos)
      << texto;
  EXPECT_NE(texto.find("dentro: deve ser 0"), std::string::npos);
}

}  // namespace
}  // namespace quorvant
