// Opening any climate file: recognition by content, the size cap, and a measured year
// turned into the program's data set on solar time.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numeric>

#include "core/calendario.h"
#include "core/leitura_limitada.h"
#include "core/unidades.h"
#include "fixtures_medidos.h"
#include "formatos/abre_ano.h"
#include "formatos/leitores_anos.h"
#include "formatos/limites_leitura.h"
#include "generation/leitor_ano_climatico.h"
#include "generation/reorienta_ano_climatico.h"
#include "pasta_temporaria.h"
#include "solar/hora_local.h"

namespace fs = std::filesystem;
using namespace quorvant;
namespace fx = fixtures;

namespace {

fs::path Grava(const PastaTemporaria& pasta, const std::string& nome, const std::string& texto) {
  const fs::path p = pasta.caminho() / nome;
  std::ofstream(p, std::ios::binary) << texto;
  return p;
}

OpcoesAbertura Superficie(double inclinacaoGraus, double azimuteGraus) {
  OpcoesAbertura o;
  o.superficie = {inclinacaoGraus * kGrausParaRad, azimuteGraus * kGrausParaRad, 0.2};
  return o;
}

// Hour-weighted mean hour (start + 0.5) of the irradiation of every day: where the
// day's profile is centred.
double CentroDoDia(const std::vector<double>& v) {
  double soma = 0, momento = 0;
  for (size_t i = 0; i < v.size(); ++i) {
    soma += v[i];
    momento += v[i] * (static_cast<double>(i % 24) + 0.5);
  }
  return momento / soma;
}

}  // namespace

TEST(AbreAno, FormatsAreRecognisedByContent) {
  const struct {
    std::string inicio;
    FormatoArquivoClima formato;
  } casos[] = {
      {fx::Epw().substr(0, 500), FormatoArquivoClima::Epw},
      {fx::Sam().substr(0, 500), FormatoArquivoClima::SamCsv},
      {fx::Tmy3().substr(0, 500), FormatoArquivoClima::Tmy3},
      {fx::Csv().substr(0, 500), FormatoArquivoClima::CsvQuorvant},
      {"Num_anos=1,Nome=X,Azimute=0,Inclinação=-30,Latitude=-30,Longitude=51\r\nYear,...\r\n",
       FormatoArquivoClima::AnoClimatico},
      {"Latitude,Longitude\n1,2\nA,B\n", FormatoArquivoClima::AnoClimatico},  // no Year/Month/Day/Hour columns
      {"", FormatoArquivoClima::AnoClimatico},
      {"\x01\x02\x03 binário", FormatoArquivoClima::AnoClimatico},
  };
  for (const auto& c : casos) EXPECT_EQ(ReconheceFormato(c.inicio), c.formato) << c.inicio.substr(0, 40);
}

TEST(AbreAno, TheNameOfTheFileDoesNotDecide) {
  PastaTemporaria pasta;
  // A TMY3 saved as ".epw" and an EPW saved as ".dat".
  const auto tmy3 = LeAnoMedido(Grava(pasta, "engano.epw", fx::Tmy3()));
  ASSERT_TRUE(tmy3) << tmy3.erro();
  EXPECT_EQ(tmy3->formato, FormatoArquivoClima::Tmy3);
  const auto aberto = AbreAnoClimatico(Grava(pasta, "ano.dat", fx::Epw()), Superficie(30, 0));
  ASSERT_TRUE(aberto) << aberto.erro();
  EXPECT_EQ(aberto->formato, FormatoArquivoClima::Epw);
  EXPECT_EQ(aberto->arquivo, "ano.dat");
}

TEST(AbreAno, FilesThatCannotBeYearsAreRefusedBeforeReading) {
  PastaTemporaria pasta;
  EXPECT_EQ(LeArquivoLimitado(pasta.caminho(), 100, "um ano").falha, FalhaLeituraArquivo::Pasta);
  EXPECT_EQ(LeArquivoLimitado(pasta.caminho() / "nenhum", 100, "um ano").falha, FalhaLeituraArquivo::Ausente);
  const auto grande = LeArquivoLimitado(Grava(pasta, "g.txt", std::string(101, 'x')), 100, "um ano");
  ASSERT_EQ(grande.falha, FalhaLeituraArquivo::GrandeDemais);
  EXPECT_NE(grande.mensagem.find("um ano tem no máximo 100 bytes"), std::string::npos) << grande.mensagem;
  EXPECT_EQ(LeArquivoLimitado(Grava(pasta, "p.txt", std::string(100, 'x')), 100, "um ano").texto, std::string(100, 'x'));

  // Read in blocks: the same bytes in order, the same failures and messages.
  std::string longo;
  for (int i = 0; i < 50000; ++i) longo += std::to_string(i) + ',';
  const auto caminhoLongo = Grava(pasta, "longo.txt", longo);
  for (std::uintmax_t limite : {std::uintmax_t{1} << 20, std::uintmax_t{1000}}) {
    std::string juntado;
    const auto blocos = LeArquivoLimitadoEmBlocos(caminhoLongo, limite, "um ano", [&](std::string_view b) { juntado += b; });
    const auto inteiro = LeArquivoLimitado(caminhoLongo, limite, "um ano");
    EXPECT_EQ(blocos.falha, inteiro.falha);
    EXPECT_EQ(blocos.mensagem, inteiro.mensagem);
    if (inteiro) {
      EXPECT_EQ(juntado, inteiro.texto);
    }
  }
  const auto semArquivo = LeArquivoLimitadoEmBlocos(pasta.caminho() / "nenhum", 100, "um ano", [](std::string_view) {});
  EXPECT_EQ(semArquivo.falha, FalhaLeituraArquivo::Ausente);

  // An EPW that goes on beyond what a year can hold.
  std::string enorme = fx::Epw();
  while (enorme.size() <= kTamanhoMaximoAnoMedido) enorme += enorme;
  const auto e = LeAnoMedido(Grava(pasta, "enorme.epw", enorme));
  ASSERT_FALSE(e);
  EXPECT_NE(e.erro().find("é grande demais: um ano medido tem no máximo"), std::string::npos) << e.erro();

  const auto desconhecido = LeAnoMedido(Grava(pasta, "x.csv", "a,b\n1,2\n"));
  ASSERT_FALSE(desconhecido);
  EXPECT_NE(desconhecido.erro().find("não é um ano medido"), std::string::npos);
}

TEST(AbreAno, AMalformedMeasuredFileNamesTheFileTheFormatAndTheLine) {
  PastaTemporaria pasta;
  const auto r = AbreAnoClimatico(Grava(pasta, "ruim.epw", fx::TrocaCampo(fx::Epw(), 40, 13, "x")), Superficie(30, 0));
  ASSERT_FALSE(r);
  EXPECT_EQ(r.erro().rfind("Erro no arquivo ruim.epw (EPW): Linha 40, campo 14", 0), 0u) << r.erro();
  // Anything unrecognised that the program's own loader refuses is a format that does not
  // open, named with those that do; a broken year of the program's own keeps the loader's
  // message and what was wrong.
  const auto lixo = AbreAnoClimatico(Grava(pasta, "lixo.dat", "nada\n"), Superficie(30, 0));
  ASSERT_FALSE(lixo);
  EXPECT_EQ(lixo.erro().rfind("O arquivo lixo.dat não está num formato suportado.", 0), 0u) << lixo.erro();
  EXPECT_NE(lixo.erro().find("EPW, SAM CSV, TMY3"), std::string::npos) << lixo.erro();
  const auto quebrado = AbreAnoClimatico(Grava(pasta, "quebrado.met", "Num_anos=1\n"), Superficie(30, 0));
  ASSERT_FALSE(quebrado);
  EXPECT_EQ(quebrado.erro().rfind(std::string(kMensagemErroLeitura) + "\n", 0), 0u) << quebrado.erro();
  EXPECT_NE(quebrado.erro().find("o cabeçalho não tem os seis campos"), std::string::npos) << quebrado.erro();
}

// The clock hours become solar hours: the day's energy stays, and the profile moves by
// the solar - clock offset of the site.
TEST(AbreAno, ClockHoursBecomeSolarHoursKeepingTheEnergy) {
  const auto medido = LeSamCsv(fx::Sam());  // Rio Branco, 67.81 W, UTC-5
  ASSERT_TRUE(medido) << medido.erro();
  const auto ano = AnoDoMedido(*medido, Superficie(10, 0));
  ASSERT_TRUE(ano) << ano.erro();
  const DadosAnoClimatico& d = *ano;

  double gloArquivo = 0, gloAno = 0, tempArquivo = 0, tempAno = 0;
  for (size_t i = 0; i < 8760; ++i) {
    gloArquivo += medido->glo[i];
    gloAno += d.serie_glo[i];
    tempArquivo += medido->temperatura[i];
    tempAno += d.serie_temp10[i] / 10.0;
    EXPECT_NEAR(d.serie_dir[i] + d.serie_dif[i], d.serie_glo[i], 1e-9);
    EXPECT_GE(d.serie_dir[i], 0);
    EXPECT_GE(d.serie_dif[i], 0);
    if (d.serie_glo[i] > 0) {
      EXPECT_GT(d.serie_etrh[i], 0) << "irradiation without sun, hour " << i;
    }
    // Away from noon no hour keeps more than the top of the atmosphere gets.
    if (i % 24 != 11 && i % 24 != 12) {
      EXPECT_LE(d.serie_glo[i], d.serie_etrh[i] + 1e-9) << "hour " << i;
    }
    if (d.serie_dir[i] > 0) {
      ASSERT_GT(d.serie_costz[i], 0) << i;
      EXPECT_LE(d.serie_dir[i] / d.serie_costz[i], 1367 * 1.034 + 1e-9) << i;
    }
    EXPECT_EQ(d.serie_hora[i], static_cast<float>(i));
  }
  EXPECT_NEAR(gloAno, gloArquivo, 1e-6 * gloArquivo);
  EXPECT_NEAR(tempAno / 8760, tempArquivo / 8760, 1e-3);

  // The file's days are centred on 12:00 of the clock; solar time runs ahead of the clock
  // by 4 min/° x (75 - 67.81) plus the equation of time.
  std::vector<double> solar(d.serie_glo.begin(), d.serie_glo.end());
  double media = 0;
  for (int n = 1; n <= 365; ++n) media += SolarMenosLocalHoras(n, 67.81, -5) / 365;
  EXPECT_NEAR(CentroDoDia(medido->glo), 12.0, 1e-9);
  // (Within 0.025 h: the excess of the sunrise and sunset hours moved toward noon pulls
  // the centre of the morning-shifted days a little back toward it.)
  EXPECT_NEAR(CentroDoDia(solar), 12.0 + media, 0.025);
  EXPECT_GT(media, 0.4);
}

TEST(AbreAno, TheSurfaceColumnsAreThoseOfTheReorientation) {
  const auto medido = LeEpw(fx::Epw());  // 29.62 S
  ASSERT_TRUE(medido);
  const auto ano = AnoDoMedido(*medido, Superficie(30, 15));
  ASSERT_TRUE(ano) << ano.erro();
  DadosAnoClimatico copia = *ano;
  double beta = 30 * kGrausParaRad;
  RecalculaSuperficieAno(copia, beta, 15 * kGrausParaRad, 0.2, static_cast<float>(-29.62 * kGrausParaRad));
  double soma = 0;
  for (size_t i = 0; i < 8760; ++i) {
    EXPECT_EQ(copia.serie_tiltrad[i], ano->serie_tiltrad[i]) << i;
    EXPECT_EQ(copia.serie_tiltdif[i], ano->serie_tiltdif[i]) << i;
    EXPECT_TRUE(std::isfinite(ano->serie_tiltrad[i])) << i;
    soma += ano->serie_tiltrad[i];
  }
  EXPECT_GT(soma, 0);
  EXPECT_EQ(ano->serie_modif, ano->serie_modif_calc);

  // The header: the site with "(medido)", the surface in whole degrees (the tilt as
  // typed), the position as the program writes it, the file's clock and the file.
  const CabecalhoAno& c = ano->cabecalho;
  EXPECT_EQ(c.nome, "Fazenda Teste (medido)");
  EXPECT_EQ(c.superficie.inclinacaoGraus, 30);
  EXPECT_EQ(c.superficie.azimuteGraus, 15);
  EXPECT_EQ(c.latitudeGraus, -29.62);
  EXPECT_EQ(c.longitudeGraus, 50.83);
  EXPECT_EQ(c.anos, 1);
  EXPECT_EQ(c.origem.tipo, OrigemAno::Tipo::Medido);
  EXPECT_EQ(LinhaCabecalho(c, SinalInclinacao::DaLatitude),
            "Num_anos=1,Nome=Fazenda Teste (medido),Azimute=15,Inclinação=-30,Latitude=-29.62,Longitude=50.83");
}

TEST(AbreAno, AMeasuredFileIsTheYearsOrigin) {
  PastaTemporaria pasta;
  const auto aberto = AbreAnoClimatico(Grava(pasta, "723170TYA.CSV", fx::Tmy3()), Superficie(30, 0));
  ASSERT_TRUE(aberto) << aberto.erro();
  EXPECT_EQ(aberto->dados.cabecalho.origem.arquivo, "723170TYA.CSV");
  EXPECT_EQ(aberto->dados.cabecalho.nome, "CUIABA, MARECHAL RONDON (medido)");
  EXPECT_TRUE(aberto->dados.cabecalho.fusoHoras);
}

TEST(AbreAno, ThePlainCsvNeedsThePositionAndGivesAnyOfItsYears) {
  const auto medido = LeCsvQuorvant(fx::Csv(false, 2));
  ASSERT_TRUE(medido);
  OpcoesAbertura o = Superficie(20, 0);
  const auto sem = AnoDoMedido(*medido, o);
  ASSERT_FALSE(sem);
  EXPECT_NE(sem.erro().find("não traz a latitude e a longitude"), std::string::npos) << sem.erro();
  o.latitude = -23.5;
  o.longitude = 46.6;
  o.ano = 2;
  const auto segundo = AnoDoMedido(*medido, o);
  ASSERT_TRUE(segundo) << segundo.erro();
  EXPECT_EQ(segundo->serie_ano[0], 2.0f);
  EXPECT_EQ(segundo->cabecalho.latitudeGraus, -23.5);
  o.ano = 3;
  const auto terceiro = AnoDoMedido(*medido, o);
  ASSERT_FALSE(terceiro);
  EXPECT_NE(terceiro.erro().find("tem 2 anos"), std::string::npos) << terceiro.erro();
}

// A real typical year published by NREL (absent in some checkouts).
TEST(AbreAno, TheGreensboroTmy3) {
  const fs::path arquivo = fs::path(QUORVANT_SOURCE_DIR) / "../shared/data/validation/723170TYA.CSV";
  if (!fs::exists(arquivo)) GTEST_SKIP() << "sem " << arquivo;
  const auto medido = LeAnoMedido(arquivo);
  ASSERT_TRUE(medido) << medido.erro();
  EXPECT_EQ(medido->formato, FormatoArquivoClima::Tmy3);
  EXPECT_EQ(medido->nome, "GREENSBORO PIEDMONT TRIAD INT");
  EXPECT_DOUBLE_EQ(*medido->latitude, 36.1);
  EXPECT_DOUBLE_EQ(*medido->longitude, 79.95);
  EXPECT_DOUBLE_EQ(*medido->fuso, -5);
  ASSERT_EQ(medido->Horas(), 8760u);
  EXPECT_EQ(medido->umidade.size(), 8760u);
  const double anual = std::accumulate(medido->glo.begin(), medido->glo.end(), 0.0) / 1000;
  EXPECT_GT(anual, 1400);  // kWh/m² per year, a temperate site
  EXPECT_LT(anual, 1800);
  const auto ano = AnoDoMedido(*medido, Superficie(36, 0));
  ASSERT_TRUE(ano) << ano.erro();
  EXPECT_EQ(ano->cabecalho.latitudeGraus, 36.1);
  // North of the equator the header's tilt is positive.
  EXPECT_NE(LinhaCabecalho(ano->cabecalho, SinalInclinacao::DaLatitude).find(",Inclinação=36,"),
            std::string::npos);
  // Clock hours spread over solar hours put more than the top of the atmosphere gets into
  // some sunrise and sunset hours; the excess moves toward noon and the total stays.
  const DadosAnoClimatico& d = *ano;
  int acima = 0;
  double total = 0;
  for (size_t i = 0; i < 8760; ++i) {
    total += d.serie_glo[i];
    if (i % 24 != 11 && i % 24 != 12 && d.serie_glo[i] > d.serie_etrh[i] + 1e-9) ++acima;
    EXPECT_GE(d.serie_dir[i], 0) << "hour " << i;
  }
  EXPECT_EQ(acima, 0);
  EXPECT_NEAR(total / 1000, anual, 1e-6 * anual);
}

TEST(AbreAno, TheTmy2FileIsNotOneOfTheFormats) {
  const fs::path arquivo = fs::path(QUORVANT_SOURCE_DIR) / "../shared/data/validation/12839.tm2";
  if (!fs::exists(arquivo)) GTEST_SKIP() << "sem " << arquivo;
  EXPECT_FALSE(LeAnoMedido(arquivo));
  EXPECT_FALSE(AbreAnoClimatico(arquivo, Superficie(25, 0)));
}
