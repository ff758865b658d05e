/*
 * Drives whole climate-year generation through ExecutaGeracao on a prepared fixture folder and
 * checks the written DadosClima.met: record order and header, zero irradiation at night, DIR + DIF
 * = GLO not above ETRH, monthly means against the site, and reading back through the loader. The
 * property tests share one year built once per suite by AnoGerado, so they must only read
 * resultado_ and linhas_. The standalone tests cover seed reproducibility, rewriting from the
 * Nanos.RG* files, two-year runs, and refusals, cancellation and missing inputs leaving the
 * previous file untouched. They also cover rising progress, CalculaVariaveis and the east/west
 * meaning of the azimuth sign.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fixture_geracao.h"
#include "generation/arquivos_geracao.h"
#include "generation/componentes_horarias.h"
#include "generation/formato_numerico.h"
#include "generation/gera_ano_climatico.h"
#include "generation/gerador.h"
#include "generation/leitor_ano_climatico.h"
#include "generation/parametros_geracao.h"
#include "generation/sequencia_kt_horaria.h"
#include "pasta_temporaria.h"
#include "solar/geometria.h"

using namespace quorvant;
namespace fs = std::filesystem;

namespace {

// Builds a request on the fixture site with tilt 30 and azimuth -15 under raiz; the header checks
// below expect exactly these values, and the seed defaults to 1234.
PedidoGeracao Pedido(const fs::path& raiz, uint64_t semente = 1234) {
  PedidoGeracao p;
  p.local = fixture::Local();
  p.pasta = PastaPrograma(raiz);
  p.superficie = {30, -15};
  p.semente = semente;
  return p;
}

// Splits the generated year file into lines: index 0 is the header, 1 the column names, and
// records start at 2.
std::vector<std::string> Registros(const fs::path& raiz) {
  auto linhas = fixture::Linhas(fixture::Le(raiz / "Projeto" / "DadosClima" / "DadosClima.met"));
  return linhas;
}

// One generated year shared by the property tests.
class AnoGerado : public ::testing::Test {
 protected:
  // Creates the folder, result and lines on the heap at suite start so all property tests share
  // one generation run, and deletes them at suite end.
  static void SetUpTestSuite() {
    pasta_ = new PastaTemporaria;
    fixture::PreparaPasta(pasta_->caminho());
    resultado_ = new ResultadoGeracao(ExecutaGeracao(Pedido(pasta_->caminho())));
    linhas_ = new std::vector<std::string>(Registros(pasta_->caminho()));
  }
  static void TearDownTestSuite() {
    // Deletes in reverse order of creation, so the temporary folder goes last.
    delete linhas_;
    delete resultado_;
    delete pasta_;
  }
  static PastaTemporaria* pasta_;
  static ResultadoGeracao* resultado_;
  static std::vector<std::string>* linhas_;
};
PastaTemporaria* AnoGerado::pasta_ = nullptr;
ResultadoGeracao* AnoGerado::resultado_ = nullptr;
std::vector<std::string>* AnoGerado::linhas_ = nullptr;

}  // namespace

TEST_F(AnoGerado, HeaderAndRecordsInOrder) {
  ASSERT_TRUE(resultado_->ok()) << resultado_->mensagem;
  EXPECT_EQ(resultado_->semente, 1234u);
  EXPECT_EQ(resultado_->arquivo, pasta_->caminho() / "Projeto" / "DadosClima" / "DadosClima.met");
  const auto& l = *linhas_;
  // One header line, one column line and 365 × 24 = 8760 hourly records for a single year.
  ASSERT_EQ(l.size(), 2u + 8760u);
  EXPECT_EQ(l[0], "Num_anos=1,Nome=Porto Teste,Azimute=-15,Inclina\xE7\xE3o=30,Latitude=-30.05,Longitude=51.17");
  EXPECT_EQ(l[1], "Year,Month,Day,Hour,ETRH,GLO,DIR,DIF,TiltRad,Modif,CosAng,CosTz,Temp*10,TiltDIR,TiltDIF,TiltAlb");
  size_t r = 2;
  // Walks the calendar in month, day, hour order with r as the running record index, so any
  // missing or reordered record shifts every later check.
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= DiasNoMes(m); ++d)
      for (int h = 0; h < 24; ++h, ++r) {
        const auto c = fixture::Campos(l[r]);
        ASSERT_EQ(c.size(), 16u) << l[r];
        // The first four fields must read year 1, month, day and hour 0..23 in exactly this text;
        // e.g. r = 2 + 24 must start with 1,1,2,0.
        ASSERT_EQ(c[0] + "," + c[1] + "," + c[2] + "," + c[3],
                  "1," + std::to_string(m) + "," + std::to_string(d) + "," + std::to_string(h));
      }
}

TEST_F(AnoGerado, NightHoursHaveNoIrradiation) {
  // The fixture latitude in radians, the same -30.05 that the header carries.
  const float phi = static_cast<float>(-30.05f * kGrausParaRad);
  size_t r = 2;
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= DiasNoMes(m); ++d) {
      // Half the day length in hours, putting sunrise at 12 - meio and sunset at 12 + meio.
      const double meio = DuracaoDia(DiaDoAno(d, m), phi) / 2.0;
      for (int h = 0; h < 24; ++h, ++r) {
        // Skips any hour [h, h+1) that overlaps daylight; e.g. with meio = 5.2 sunrise is 6.8, so
        // hour 6 is skipped (7 > 6.8) while hour 5 must be all zeros.
        if (h + 1 > 12 - meio && h < 12 + meio) continue;  // the sun is up for part of the hour
        const auto c = fixture::Campos((*linhas_)[r]);
        // ETRH, GLO, DIR, DIF, TiltRad, TiltDIR, TiltDIF and TiltAlb must be the literal text 0,
        // not just values that parse as zero.
        for (int campo : {4, 5, 6, 7, 8, 13, 14, 15}) ASSERT_EQ(c[campo], "0") << (*linhas_)[r];
      }
    }
}

TEST_F(AnoGerado, EveryHourWithGlobalIrradiationHasItsComponents) {
  // Sunrise and sunset hours included: ETRH is there, DIR + DIF = GLO <= ETRH exactly,
  // and the surface receives something in those hours over the year.
  const float phi = static_cast<float>(-30.05f * kGrausParaRad);
  // Tilted irradiation summed, and hours counted, over sunrise and sunset hours that have global
  // irradiation.
  double inclinadaExtremas = 0;
  int horasExtremas = 0;
  size_t r = 2;
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= DiasNoMes(m); ++d) {
      const double meio = DuracaoDia(DiaDoAno(d, m), phi) / 2.0;
      for (int h = 0; h < 24; ++h, ++r) {
        const auto c = fixture::Campos((*linhas_)[r]);
        const int etrh = std::stoi(c[4]), glo = std::stoi(c[5]), dir = std::stoi(c[6]), dif = std::stoi(c[7]);
        ASSERT_EQ(dir + dif, glo) << (*linhas_)[r];
        ASSERT_LE(glo, etrh) << (*linhas_)[r];
        ASSERT_GE(dif, 0) << (*linhas_)[r];
        // True only for the hour that strictly contains sunrise or sunset; e.g. sunrise at 6.8
        // selects h = 6 because 6 < 6.8 < 7.
        const bool nascerOuPor = (h < 12 - meio && 12 - meio < h + 1) || (h < 12 + meio && 12 + meio < h + 1);
        if (nascerOuPor && glo > 0) {
          ++horasExtremas;
          inclinadaExtremas += std::stoi(c[8]);
        }
      }
    }
  // A year has at most 730 such hours; more than 300 with global irradiation shows the edge hours
  // are not zeroed.
  EXPECT_GT(horasExtremas, 300);
  EXPECT_GT(inclinadaExtremas, 0);
}

TEST_F(AnoGerado, MonthlyRadiationAndTemperatureMatchTheSite) {
  const tRad local = fixture::Local();
  double glo[13] = {}, temp[13] = {};
  int horas[13] = {};
  for (size_t r = 2; r < linhas_->size(); ++r) {
    const auto c = fixture::Campos((*linhas_)[r]);
    const int m = std::stoi(c[1]);
    glo[m] += std::stoi(c[5]);
    // The Temp*10 column divided by 10 to get degrees for the monthly mean.
    temp[m] += std::stoi(c[12]) / 10.0;
    ++horas[m];
    // Modif is parsed with LeCampoNumerico rather than stoi, and every hour must keep it within
    // 0..1.
    const double modif = *LeCampoNumerico(c[9]);
    ASSERT_GE(modif, 0.0);
    ASSERT_LE(modif, 1.0);
  }
  for (int m = 1; m <= 12; ++m) {
    // Turns the month's hourly sum into a daily mean and divides it by 1000; e.g. January has 744
    // hours, so this is glo[1] / 31 / 1000, which must be within 2 % of Rad(1).
    const double diaria = glo[m] / (horas[m] / 24.0) / 1000.0;
    EXPECT_NEAR(diaria, local.Rad(m), 0.02 * local.Rad(m)) << "mês " << m;
    EXPECT_NEAR(temp[m] / horas[m], local.TMed(m), ToleranciaMes(1)) << "mês " << m;
  }
}

TEST_F(AnoGerado, TheLoaderReadsTheGeneratedFile) {
  // Parses the generated file with the same loader used for imported years; the last record's
  // month must be December.
  const auto r = ler_dados_veltar(resultado_->arquivo);
  ASSERT_TRUE(r) << r.erro();
  EXPECT_EQ(r->cabecalho.nome, "Porto Teste");
  EXPECT_EQ(r->cabecalho.superficie.inclinacaoGraus, 30);
  EXPECT_EQ(r->cabecalho.latitudeGraus, -30.05);
  EXPECT_EQ(r->serie_mes[8759], 12.0f);
}

TEST(Gerador, SameSeedSameFilesOtherSeedOtherYear) {
  PastaTemporaria a, b, c;
  for (auto* p : {&a, &b, &c}) fixture::PreparaPasta(p->caminho(), "1\r\n30,90\r\n");
  auto gera = [](const PastaTemporaria& p, uint64_t semente) {
    PedidoGeracao pedido = Pedido(p.caminho(), semente);
    pedido.extras.inclinacao = {30};
    pedido.extras.azimute = {90};
    return ExecutaGeracao(pedido);
  };
  // a and b share seed 99 and must give byte-identical files; c uses seed 100.
  ASSERT_TRUE(gera(a, 99).ok());
  ASSERT_TRUE(gera(b, 99).ok());
  ASSERT_TRUE(gera(c, 100).ok());
  for (const char* f : {"Projeto/DadosClima/DadosClima.met", "Projeto/DadosClima/Mult1.MAI", "dados/Nanos.KTD",
                        "dados/Nanos.KTH", "dados/Nanos.RGH", "dados/Nanos.RGI", "dados/Nanos.RGD", "dados/mindif.dat"}) {
    const std::string ta = fixture::Le(a.caminho() / f);
    EXPECT_FALSE(ta.empty()) << f;
    EXPECT_EQ(ta, fixture::Le(b.caminho() / f)) << f;
  }
  // Only the daily clearness file has to differ between seeds 99 and 100, which is enough to show
  // that the seed reaches the random draws.
  EXPECT_NE(fixture::Le(a.caminho() / "dados/Nanos.KTD"), fixture::Le(c.caminho() / "dados/Nanos.KTD"));
}

TEST(Gerador, WritingFromTheReadBackFilesGivesTheSameYear) {
  // The writer fed with the values parsed from Nanos.RGH, Nanos.RGD and Nanos.RGI
  // produces the same file as the one fed from memory.
  PastaTemporaria pasta;
  fixture::PreparaPasta(pasta.caminho());
  const PastaPrograma p(pasta.caminho());
  ASSERT_TRUE(PreparaPastas(p));
  const float phi = static_cast<float>(-30.05f * kGrausParaRad);
  std::vector<int16_t> kt;
  GeradorAleatorio g;
  // A fixed seed, so the hourly sequence below is the same on every run.
  g.IniciaAleatorio(8);
  for (int d = 1; d <= 365; ++d) {
    // A synthetic daily input that cycles every 90 days, e.g. day 95 gives 4050, so the year
    // varies without reading the matrices.
    const auto dia = SequenciaKtHorariaDia(static_cast<int16_t>(4000 + 10 * (d % 90)), 450, d, phi, g);
    kt.insert(kt.end(), dia.begin(), dia.end());
  }
  // Writes Nanos.RGH, RGD and RGI as a side effect and returns the same values in memory.
  auto horas = ComponentesHorarias(kt, phi, 1, SuperficieColetora{-30 * kGrausParaRad, 0.2, 0.2}, {}, p);
  ASSERT_TRUE(horas);

  HorasGeradas lidas;
  const auto rgh = fixture::Linhas(fixture::Le(pasta.caminho() / "dados" / "Nanos.RGH"));
  const auto rgd = fixture::Linhas(fixture::Le(pasta.caminho() / "dados" / "Nanos.RGD"));
  const auto rgi = fixture::Linhas(fixture::Le(pasta.caminho() / "dados" / "Nanos.RGI"));
  // Field layout read back: RGH holds GLO, RGD holds ETRH, DIR and DIF, and RGI holds TiltRad,
  // CosAng, CosTz and the three tilted integer components, in that order.
  for (size_t r = 0; r < 8760; ++r) {
    lidas.glo.push_back(static_cast<float>(*LeCampoNumerico(rgh[r])));
    const auto d = fixture::Campos(rgd[r]);
    lidas.etrh.push_back(static_cast<float>(*LeCampoNumerico(d[0])));
    lidas.dir.push_back(static_cast<float>(*LeCampoNumerico(d[1])));
    lidas.dif.push_back(static_cast<float>(*LeCampoNumerico(d[2])));
    const auto i = fixture::Campos(rgi[r]);
    lidas.tiltRad.push_back(static_cast<float>(*LeCampoNumerico(i[0])));
    // CosAng and CosTz are pushed without narrowing, unlike the float columns around them.
    lidas.cosAng.push_back(*LeCampoNumerico(i[1]));
    lidas.cosTz.push_back(*LeCampoNumerico(i[2]));
    lidas.tiltDir.push_back(static_cast<int16_t>(std::stoi(i[3])));
    lidas.tiltDif.push_back(static_cast<int16_t>(std::stoi(i[4])));
    lidas.tiltAlb.push_back(static_cast<int16_t>(std::stoi(i[5])));
  }
  MensaisSimples tmed{}, tmin{}, tmax{};
  const tRad local = fixture::Local();
  for (int m = 1; m <= 12; ++m) {
    tmed[m - 1] = local.TMed(m);
    tmin[m - 1] = local.TMin(m);
    tmax[m - 1] = local.TMax(m);
  }
  CabecalhoAno cab;
  cab.nome = "X";
  cab.superficie.inclinacaoGraus = 30;
  // Both writers start from copies of one generator state, so their random draws match and any
  // difference in the output can only come from the inputs.
  GeradorAleatorio g1 = g, g2 = g;
  ASSERT_TRUE(GeraAnoClimatico(*horas, tmed, tmin, tmax, -30.05f, cab, pasta.caminho() / "a.met", g1).ok());
  ASSERT_TRUE(GeraAnoClimatico(lidas, tmed, tmin, tmax, -30.05f, cab, pasta.caminho() / "b.met", g2).ok());
  EXPECT_EQ(fixture::Le(pasta.caminho() / "a.met"), fixture::Le(pasta.caminho() / "b.met"));
}

TEST(Gerador, TwoYears) {
  PastaTemporaria pasta;
  fixture::PreparaPasta(pasta.caminho());
  PedidoGeracao p = Pedido(pasta.caminho());
  p.anos = 2;
  ASSERT_TRUE(ExecutaGeracao(p).ok());
  const auto l = Registros(pasta.caminho());
  ASSERT_EQ(l.size(), 2u + 2 * 8760u);
  EXPECT_EQ(l[0].substr(0, 11), "Num_anos=2,");
  // The second year starts at record 2 + 8760 with year 2, January 1, hour 0.
  EXPECT_EQ(l[2 + 8760].substr(0, 8), "2,1,1,0,");
  // The hourly clearness file holds one line per hour across both years.
  EXPECT_EQ(fixture::Linhas(fixture::Le(pasta.caminho() / "dados" / "Nanos.KTH")).size(), 2u * 8760u);
}

TEST(Gerador, RefusalsFailuresAndCancellationKeepThePreviousFile) {
  PastaTemporaria pasta;
  fixture::PreparaPasta(pasta.caminho());
  const fs::path met = pasta.caminho() / "Projeto" / "DadosClima" / "DadosClima.met";
  // Sentinel content that each failure below must leave in place.
  fixture::Escreve(met, "arquivo anterior");

  PedidoGeracao semJunho = Pedido(pasta.caminho());
  // Zero June radiation makes the request refused before generation starts.
  semJunho.local.Rad(6, 0.0f);
  ResultadoGeracao r = ExecutaGeracao(semJunho);
  EXPECT_EQ(r.situacao, SituacaoGeracao::Recusada);
  EXPECT_EQ(r.mensagem, "Localidade selecionada sem dados de radiação,selecione outra localidade");

  // 0 and 21 lie just outside the accepted 1..20 range.
  for (int anos : {0, 21}) {
    PedidoGeracao p = Pedido(pasta.caminho());
    p.anos = anos;
    r = ExecutaGeracao(p);
    EXPECT_EQ(r.situacao, SituacaoGeracao::Recusada) << anos;
    EXPECT_EQ(r.mensagem, "O número de anos deve estar entre 1 e 20.");
  }

  // Cancelled halfway through.
  std::atomic<bool> cancelar{false};
  std::vector<double> avancos;
  ControleGeracao controle;
  controle.sinalCancelar = &cancelar;
  // Raises the cancel flag once progress passes one half, so the run stops partway and must report
  // Cancelada.
  controle.progresso = [&](double f) {
    avancos.push_back(f);
    if (f > 0.5) cancelar = true;
  };
  r = ExecutaGeracao(Pedido(pasta.caminho()), controle);
  EXPECT_EQ(r.situacao, SituacaoGeracao::Cancelada);
  EXPECT_EQ(r.mensagem, "Geração cancelada.");

  // Without the matrices nothing can be generated.
  fs::remove(pasta.caminho() / "dados" / "matmark1.dat");
  r = ExecutaGeracao(Pedido(pasta.caminho()));
  EXPECT_EQ(r.situacao, SituacaoGeracao::Erro);
  EXPECT_NE(r.mensagem.find("matmark1.dat"), std::string::npos);

  // No failure path may change the earlier file or leave any other file beside it.
  EXPECT_EQ(fixture::Le(met), "arquivo anterior");
  for (const auto& e : fs::directory_iterator(met.parent_path()))
    EXPECT_EQ(e.path().filename(), "DadosClima.met") << "sobrou " << e.path();
}

TEST(Gerador, ProgressRisesToTheEnd) {
  PastaTemporaria pasta;
  fixture::PreparaPasta(pasta.caminho());
  std::vector<double> avancos;
  ControleGeracao controle;
  controle.progresso = [&](double f) { avancos.push_back(f); };
  ASSERT_TRUE(ExecutaGeracao(Pedido(pasta.caminho()), controle).ok());
  ASSERT_GT(avancos.size(), 20u);
  // Progress never goes back, and its last report is exactly 1.0.
  for (size_t i = 1; i < avancos.size(); ++i) EXPECT_GE(avancos[i], avancos[i - 1]);
  EXPECT_DOUBLE_EQ(avancos.back(), 1.0);
}

TEST(Gerador, ConfirmVariablesFromTheRequest) {
  PastaTemporaria pasta;
  PedidoGeracao p = Pedido(pasta.caminho());
  p.superficie.inclinacaoGraus = 45;
  p.albedo = 0.25;
  const VariaveisConfirma v = CalculaVariaveis(p);
  // At the fixture's southern latitude the 45 degree tilt comes back negative.
  EXPECT_NEAR(v.InclinacaoSuperficie, -0.7854, 1e-4);
  EXPECT_NEAR(v.AzimuteSuperficie, -15 * kGrausParaRad, 1e-7);
  EXPECT_DOUBLE_EQ(v.AlbedoSolo, 0.25);
  EXPECT_EQ(v.NumAnos, 1);
  EXPECT_FLOAT_EQ(v.LatitudeLocal, -30.05f);
  // LongitudeLocal keeps the site's integer form 5117, while the header prints 51.17.
  EXPECT_EQ(v.LongitudeLocal, 5117);
  EXPECT_FALSE(RecusaPedido(p));

  // On the equator the surface is horizontal; in the north the slope stays positive.
  p.local.latitude = 0;
  // A zero latitude gives a slope of exactly 0.
  EXPECT_EQ(CalculaVariaveis(p).InclinacaoSuperficie, 0.0);
  p.local.latitude = 500;
  EXPECT_NEAR(CalculaVariaveis(p).InclinacaoSuperficie, 0.7854, 1e-4);
}

namespace {

// Morning over afternoon irradiation on the surface: column `coluna` of every record
// line (from the third line on), hours before noon against hours after it.
double ManhaSobreTarde(const std::vector<std::string>& linhas, size_t coluna) {
  // Hours 0..11 count as morning and the rest as afternoon; the afternoon sum of the chosen column
  // must be nonzero, since the ratio divides by it.
  double manha = 0, tarde = 0;
  for (size_t r = 2; r < linhas.size(); ++r) {
    const auto c = fixture::Campos(linhas[r]);
    (std::stoi(c[3]) < 12 ? manha : tarde) += *LeCampoNumerico(c[coluna]);
  }
  return manha / tarde;
}

}  // namespace

TEST(Gerador, AzimuthNinetyFacesEastOnBothSidesOfTheEquator) {
  // One stored latitude on each side of the equator.
  for (int16_t latitude : {283, -310}) {  // about Boa Vista and Manaus
    PastaTemporaria pasta;
    fixture::PreparaPasta(pasta.caminho());
    PedidoGeracao p = Pedido(pasta.caminho());
    p.local.latitude = latitude;
    p.superficie.inclinacaoGraus = 45;
    // Azimuths are kept as text so the same value sets the surface, the extra surface and the
    // expected sign.
    for (const char* azimute : {"90", "-90"}) {
      p.superficie.azimuteGraus = std::stoi(azimute);
      p.extras.inclinacao = {45};
      p.extras.azimute = {static_cast<int16_t>(std::stoi(azimute))};
      ASSERT_TRUE(ExecutaGeracao(p).ok());
      // +1 for azimuth 90 and -1 for -90, so the morning-to-afternoon ratio must exceed e^0.2 ≈
      // 1.22 for 90 and fall below 1/1.22 for -90.
      const double leste = std::string(azimute) == "90" ? 1.0 : -1.0;
      // TiltRad of the year and of the extra surface's file.
      EXPECT_GT(leste * std::log(ManhaSobreTarde(Registros(pasta.caminho()), 8)), 0.2) << latitude << " " << azimute;
      // In Mult1.MAI TiltRad is column 4, while in the main year file it is column 8.
      const auto mult = fixture::Linhas(fixture::Le(pasta.caminho() / "Projeto" / "DadosClima" / "Mult1.MAI"));
      EXPECT_GT(leste * std::log(ManhaSobreTarde(mult, 4)), 0.2) << latitude << " " << azimute;
    }
  }
}
