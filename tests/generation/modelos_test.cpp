// The optional hourly models and the record of a year's models beside the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <sstream>

#include "fixture_geracao.h"
#include "generation/correcao_altitude.h"
#include "generation/gerador.h"
#include "generation/modelos_geracao.h"
#include "generation/sequencia_kt_horaria.h"
#include "pasta_temporaria.h"
#include "results/qualidade_ano.h"
#include "results/registros_clima.h"
#include "solar/geometria.h"
#include "solar/radiacao.h"

using namespace quorvant;
namespace fs = std::filesystem;

namespace {

// Builds a request for the fixture site in the given program folder. Runs that share one root
// write to the same Projeto/DadosClima/DadosClima.met, so a later run replaces the earlier year,
// which the comparisons below depend on.
PedidoGeracao Pedido(const fs::path& raiz, OpcoesModelo modelos, std::optional<uint64_t> semente) {
  PedidoGeracao p;
  p.local = fixture::Local();
  p.pasta = PastaPrograma(raiz);
  p.semente = semente;
  p.modelos = modelos;
  return p;
}

// Turns on two options together: the autoregressive hourly model and persistent temperature. The
// split and daily model stay at their defaults. The presets test below checks that this mix
// matches neither preset.
const OpcoesModelo kAmbos{ModeloHorario::Autorregressivo, ModeloTemperatura::Persistente};

}  // namespace

// Name lookups are exact and case-sensitive, so "BRL" and "Padrao" are refused. A name from one
// model family is not accepted by another. For the record path, a .met extension is replaced by
// .modelos. A name with no extension, or one already ending in .modelos, gets .modelos appended.
TEST(RegistroModelos, NamesPathsAndRoundTrip) {
  EXPECT_EQ(ModeloHorarioPorNome("autorregressivo"), ModeloHorario::Autorregressivo);
  EXPECT_EQ(ModeloTemperaturaPorNome("persistente"), ModeloTemperatura::Persistente);
  EXPECT_EQ(ModeloHorarioPorNome("persistente"), std::nullopt);
  EXPECT_EQ(ModeloTemperaturaPorNome("Padrao"), std::nullopt);
  EXPECT_EQ(ModeloDifusoPorNome("brl"), ModeloDifuso::Brl);
  EXPECT_EQ(ModeloDifusoPorNome("BRL"), std::nullopt);
  EXPECT_EQ(CaminhoRegistroModelos("a/DadosClima.met"), fs::path("a/DadosClima.modelos"));
  EXPECT_EQ(CaminhoRegistroModelos("a/ano"), fs::path("a/ano.modelos"));
  EXPECT_EQ(CaminhoRegistroModelos("a/x.modelos"), fs::path("a/x.modelos.modelos"));

  PastaTemporaria pasta;
  const fs::path ano = pasta.caminho() / "Ano.met";
  // The year file must exist before its record is written. Its content stays "ano" for every case,
  // so the ano= line in the three expected texts below is the same.
  fixture::Escreve(ano, "ano");
  // Each case changes one field or a small group: a seed with the autoregressive model, persistent
  // temperature without a seed, the interannual flag, a seed at the top of the uint64 range, the
  // BRL split, the clear-sky daily model, climate temperature with climate daily and the trailing
  // flag, and that trailing flag alone without a seed.
  const RegistroModelos casos[] = {
      {{ModeloHorario::Autorregressivo, ModeloTemperatura::Padrao}, 42},
      {{ModeloHorario::Padrao, ModeloTemperatura::Persistente}, std::nullopt},
      {{ModeloHorario::Padrao, ModeloTemperatura::Padrao, ModeloDifuso::Padrao, true}, 3},
      {{}, 18446744073709551615ull},
      {{ModeloHorario::Padrao, ModeloTemperatura::Padrao, ModeloDifuso::Brl}, 3},
      {{ModeloHorario::Padrao, ModeloTemperatura::Padrao, ModeloDifuso::Padrao, false, ModeloDiario::CeuClaro},
       std::nullopt},
      {{ModeloHorario::Padrao, ModeloTemperatura::Clima, ModeloDifuso::Padrao, false, ModeloDiario::Clima, true}, 9},
      {{ModeloHorario::Padrao, ModeloTemperatura::Padrao, ModeloDifuso::Padrao, false, ModeloDiario::Padrao, true},
       std::nullopt},
  };
  // Each case overwrites the previous record in place and must read back equal. This shows every
  // field survives the text format, including the seed 18446744073709551615.
  for (const RegistroModelos& r : casos) {
    ASSERT_TRUE(GravaRegistroModelos(ano, r));
    auto lido = LeRegistroModelos(ano);
    ASSERT_TRUE(lido) << lido.erro();
    EXPECT_EQ(*lido, r) << DescricaoModelos(r);
  }
  // The split has its own line, only when it is not the default one.
  ASSERT_TRUE(GravaRegistroModelos(ano, casos[4]));
  // The file is CRLF-terminated, with a header line first and the ano= mark last. In all three
  // files shown, the hourly and temperature lines are present. The split, daily-model and seed
  // lines appear only when they are set, so no default split line is written.
  EXPECT_EQ(fixture::Le(pasta.caminho() / "Ano.modelos"),
            "Quorvant 2 - modelos do ano clim\xE1tico\r\nmodelo_horario=padrao\r\nmodelo_temperatura=padrao\r\n"
            "modelo_difuso=brl\r\nsemente=3\r\nano=3:e6f79e19051ffe6b\r\n");
  ASSERT_TRUE(GravaRegistroModelos(ano, casos[5]));
  EXPECT_EQ(fixture::Le(pasta.caminho() / "Ano.modelos"),
            "Quorvant 2 - modelos do ano clim\xE1tico\r\nmodelo_horario=padrao\r\nmodelo_temperatura=padrao\r\n"
            "modelo_diario=ceu-claro\r\nano=3:e6f79e19051ffe6b\r\n");
  // A description follows the file: hourly and temperature models first, then only the extras that
  // are set, with the seed last when there is one.
  EXPECT_EQ(DescricaoModelos(casos[5]),
            "modelo horário padrão, modelo de temperatura padrão, modelo diário de céu claro");
  ASSERT_TRUE(GravaRegistroModelos(ano, casos[3]));
  EXPECT_EQ(fixture::Le(pasta.caminho() / "Ano.modelos"),
            "Quorvant 2 - modelos do ano clim\xE1tico\r\nmodelo_horario=padrao\r\nmodelo_temperatura=padrao\r\n"
            "semente=18446744073709551615\r\nano=3:e6f79e19051ffe6b\r\n");
  EXPECT_EQ(DescricaoModelos(casos[0]), "modelo horário autorregressivo, modelo de temperatura padrão, semente 42");
  EXPECT_EQ(DescricaoModelos(casos[4]), "modelo horário padrão, modelo de temperatura padrão, modelo difuso BRL, semente 3");
  EXPECT_EQ(DescricaoModelos(casos[2]),
            "modelo horário padrão, modelo de temperatura padrão, variabilidade interanual, semente 3");

  // The default chain without a seed needs no record: an old one goes.
  ASSERT_TRUE(GravaRegistroModelos(ano, {}));
  // With default models and no seed, the write deletes the earlier record instead of leaving it.
  // Reading then gives an all-default record, not an error.
  EXPECT_FALSE(fs::exists(pasta.caminho() / "Ano.modelos"));
  auto semRegistro = LeRegistroModelos(ano);
  ASSERT_TRUE(semRegistro);
  EXPECT_EQ(*semRegistro, RegistroModelos{});
}

// Each text breaks one key: an unknown model name, an empty value, a negative or non-numeric seed,
// or a flag that is not a boolean. The read must fail and the error must name Ano.modelos. This
// happens although the year file does not exist yet and the texts carry no header or mark.
TEST(RegistroModelos, ABrokenRecordIsReportedAndCopiesFollowTheYear) {
  PastaTemporaria pasta;
  const fs::path ano = pasta.caminho() / "Ano.met";
  for (const char* texto : {"modelo_horario=markov\r\n", "modelo_temperatura=\r\n", "modelo_difuso=erbs\r\n", "semente=-1\r\n",
                            "semente=12x\r\n", "variabilidade_interanual=talvez\r\n", "modelo_diario=nuvens\r\n"}) {
    fixture::Escreve(pasta.caminho() / "Ano.modelos", texto);
    const auto r = LeRegistroModelos(ano);
    EXPECT_FALSE(r) << texto;
    EXPECT_NE(r.erro().find("Ano.modelos"), std::string::npos) << r.erro();
  }
  fs::remove(pasta.caminho() / "Ano.modelos");
  // A directory in the record's place is also a read failure rather than an empty record.
  fs::create_directories(pasta.caminho() / "Ano.modelos");
  EXPECT_FALSE(LeRegistroModelos(ano));
  // Removed so the copy checks start with no record beside the year.
  fs::remove(pasta.caminho() / "Ano.modelos");

  // A copy of a year takes its record along, and a copy of a year without one loses the
  // destination's old record.
  fixture::Escreve(ano, "ano");
  const fs::path copia = pasta.caminho() / "Copia.met";
  fixture::Escreve(copia, "ano");
  ASSERT_TRUE(GravaRegistroModelos(ano, {kAmbos, 7}));
  // Copy writes the source's record beside Copia.met. Copying from a year with no record then
  // deletes the copy's old one.
  ASSERT_TRUE(CopiaRegistroModelos(ano, copia));
  EXPECT_EQ(*LeRegistroModelos(copia), (RegistroModelos{kAmbos, 7}));
  ASSERT_TRUE(GravaRegistroModelos(ano, {}));
  ASSERT_TRUE(CopiaRegistroModelos(ano, copia));
  EXPECT_FALSE(fs::exists(pasta.caminho() / "Copia.modelos"));
  ASSERT_TRUE(CopiaRegistroModelos(ano, ano));  // the same file: nothing to do
}

// A record carries a mark of its year's content. When the year file no longer matches, the read
// succeeds but returns a default record with only outroAno set, and that record reports itself as
// not needed.
TEST(RegistroModelos, ARecordSpeaksOnlyForTheYearItWasWrittenFor) {
  PastaTemporaria pasta;
  const fs::path ano = pasta.caminho() / "Ano.met";
  fixture::Escreve(ano, "ano gerado");
  ASSERT_TRUE(GravaRegistroModelos(ano, {kAmbos, 42}));
  ASSERT_EQ(*LeRegistroModelos(ano), (RegistroModelos{kAmbos, 42}));
  // A new year put in place without its record (a run killed between the two files,
  // or a record that could not be written) is not described by the old record.
  fixture::Escreve(ano, "ano de outra geracao");
  RegistroModelos desconhecido;
  desconhecido.outroAno = true;
  EXPECT_EQ(*LeRegistroModelos(ano), desconhecido);
  EXPECT_FALSE(LeRegistroModelos(ano)->Necessario());
  // A measured file beside it shares the record's name, never its record.
  fixture::Escreve(ano, "ano gerado");
  ASSERT_EQ(*LeRegistroModelos(ano), (RegistroModelos{kAmbos, 42}));
  // Ano.tmy3 maps to the same Ano.modelos path. Its content differs from the marked year, so it
  // reads as another year's record.
  const fs::path medido = pasta.caminho() / "Ano.tmy3";
  fixture::Escreve(medido, "medido");
  EXPECT_EQ(*LeRegistroModelos(medido), desconhecido);
  const fs::path copia = pasta.caminho() / "Copia.met";
  fixture::Escreve(copia, "copia");
  // Valid keys without the header and ano= line are not rejected as broken. They are read as
  // another year's record.
  fixture::Escreve(pasta.caminho() / "Copia.modelos", "modelo_horario=autorregressivo\r\nsemente=9\r\n");
  EXPECT_EQ(*LeRegistroModelos(copia), desconhecido) << "a record without its year's mark";
  // Copying from a year whose record does not apply deletes the destination's record rather than
  // carrying the unrelated one over.
  ASSERT_TRUE(CopiaRegistroModelos(medido, copia));
  EXPECT_FALSE(fs::exists(pasta.caminho() / "Copia.modelos"));
}

TEST(ModelosGeracao, AYearWithAnOptionRecordsItsModelsAndSeed) {
  PastaTemporaria pasta;
  fixture::PreparaPasta(pasta.caminho());
  const fs::path met = pasta.caminho() / "Projeto" / "DadosClima" / "DadosClima.met";
  const fs::path registro = pasta.caminho() / "Projeto" / "DadosClima" / "DadosClima.modelos";

  // Seed 31 with both options: the record must hold exactly those models and that seed.
  ResultadoGeracao r = ExecutaGeracao(Pedido(pasta.caminho(), kAmbos, 31));
  ASSERT_TRUE(r.ok()) << r.mensagem;
  EXPECT_EQ(*LeRegistroModelos(met), (RegistroModelos{kAmbos, 31}));
  const std::string comOpcoes = fixture::Le(met);

  // The same options and seed give the same year; the default chain another one, and
  // with a clock seed no record at all.
  ASSERT_TRUE(ExecutaGeracao(Pedido(pasta.caminho(), kAmbos, 31)).ok());
  EXPECT_EQ(fixture::Le(met), comOpcoes);
  // Default models with no seed need no record, so the run deletes the earlier one. The year
  // differs from the seeded one with options.
  r = ExecutaGeracao(Pedido(pasta.caminho(), {}, std::nullopt));
  ASSERT_TRUE(r.ok()) << r.mensagem;
  EXPECT_FALSE(fs::exists(registro));
  EXPECT_NE(fixture::Le(met), comOpcoes);
  // The default chain with a fixed seed: the record holds the seed for other formats.
  ASSERT_TRUE(ExecutaGeracao(Pedido(pasta.caminho(), {}, 5)).ok());
  EXPECT_EQ(*LeRegistroModelos(met), (RegistroModelos{{}, 5}));
}

TEST(ModelosGeracao, TheAutoregressiveModelStaysWithinOneAndKeepsTheMonthsIrradiation) {
  // Days of every clearness at three latitudes: indices within 0..1000.
  for (float latitudeGraus : {-30.05f, -3.1f, 25.8f}) {
    const float phi = static_cast<float>(latitudeGraus * kGrausParaRad);
    // One generator seeded once feeds every latitude, day and index in a fixed order, so the draws
    // and any failure repeat from run to run.
    GeradorAleatorio g;
    g.IniciaAleatorio(17);
    for (int dia = 1; dia <= 365; dia += 4) {
      const int16_t n = static_cast<int16_t>(dia);
      const double gama = AnguloDiario(n);
      const double h0 = IrradiacaoExtraterrestreDiaria(n, Declinacao(gama), FatorExcentricidade(gama), phi);
      for (int16_t k : {40, 150, 300, 450, 600, 750, 850}) {
        // Daily irradiation is the index share of the extraterrestrial daily total, rounded. For
        // example, k 450 with h0 8000 gives h 3600.
        const int16_t h = static_cast<int16_t>(std::lround(k / 1000.0 * h0));
        // Every hourly index the autoregressive model produces for that day must lie in 0..1000,
        // whatever the clearness and season.
        const auto ar = SequenciaKtHorariaDia(h, k, dia, phi, g, ModeloHorario::Autorregressivo);
        for (int16_t v : ar) {
          ASSERT_GE(v, 0);
          ASSERT_LE(v, 1000) << latitudeGraus << " dia " << dia << " K " << k;
        }
      }
    }
  }
  // Through the whole chain: monthly irradiation as the site's, no hour above ETRH.
  PastaTemporaria pasta;
  fixture::PreparaPasta(pasta.caminho());
  const ResultadoGeracao r =
      ExecutaGeracao(Pedido(pasta.caminho(), {ModeloHorario::Autorregressivo, ModeloTemperatura::Padrao}, 3));
  ASSERT_TRUE(r.ok()) << r.mensagem;
  auto registros = LeRegistrosClima(r.arquivo);
  ASSERT_TRUE(registros);
  const QualidadeAno q = *AvaliaAno(*registros);
  const tRad local = fixture::Local();
  // Each month's mean global irradiation must stay within 2 % of the site's monthly input.
  for (int m = 1; m <= 12; ++m) EXPECT_NEAR(q.meses[m - 1].glo, local.Rad(m), 0.02 * local.Rad(m)) << m;
  // The four quality counters are summed so one check requires all of them to be zero for the
  // generated year.
  EXPECT_EQ(q.gloAcimaEtrh + q.ktAcimaDeUm + q.difAcimaGlo + q.somaComponentes, 0);
}

TEST(ModelosGeracao, TheBrlSplitSpreadsTheDiffuseAndKeepsEverythingElse) {
  PastaTemporaria pasta;
  fixture::PreparaPasta(pasta.caminho());
  // Both runs use seed 11 and differ only in the diffuse split. The pair returned holds the series
  // and its quality summary.
  auto gera = [&](ModeloDifuso difuso) {
    const ResultadoGeracao r = ExecutaGeracao(
        Pedido(pasta.caminho(), {ModeloHorario::Padrao, ModeloTemperatura::Padrao, difuso}, 11));
    EXPECT_TRUE(r.ok()) << r.mensagem;
    auto registros = LeRegistrosClima(r.arquivo);
    EXPECT_TRUE(registros) << registros.erro();
    return std::pair{*registros, *AvaliaAno(*registros)};
  };
  const auto [padrao, qPadrao] = gera(ModeloDifuso::Padrao);
  const auto [brl, qBrl] = gera(ModeloDifuso::Brl);
  // The split draws from its own stream: global, extraterrestrial and temperature as the
  // default chain's with the same seed.
  EXPECT_EQ(brl.glo, padrao.glo);
  EXPECT_EQ(brl.etrh, padrao.etrh);
  EXPECT_EQ(brl.temp, padrao.temp);
  EXPECT_NE(brl.dif, padrao.dif);
  EXPECT_EQ(qBrl.gloAcimaEtrh + qBrl.ktAcimaDeUm + qBrl.difAcimaGlo + qBrl.somaComponentes, 0);

  // Diffuse fraction at kt 0.4-0.6: the default follows its curve nearly exactly (the
  // spread pooled over bins 0.05 wide), and overstates the diffuse at low sun
  // (extraterrestrial at most 0.26 of the constant).
  struct Classe {
    // Per class there are four kt bins 0.05 wide from 0.4. Each bin keeps the sum, the sum of
    // squares and the count of the diffuse fraction.
    std::array<double, 4> soma{}, soma2{};
    std::array<int, 4> n{};
    // This is the pooled mean of the diffuse fraction over all four bins.
    double Media() const { return (soma[0] + soma[1] + soma[2] + soma[3]) / (n[0] + n[1] + n[2] + n[3]); }
    int Horas() const { return n[0] + n[1] + n[2] + n[3]; }
    // Spread is pooled within bins. Each bin adds soma2 − soma²/n, its squared deviations from its
    // own mean, so the drift of the fraction across kt does not count. For example, fractions 0.5
    // and 0.7 in one bin give 0.74 − 1.44/2 = 0.02.
    double Desvio() const {
      double q = 0;
      for (int b = 0; b < 4; ++b)
        if (n[b] > 0) q += soma2[b] - soma[b] * soma[b] / n[b];
      return std::sqrt(q / Horas());
    }
  };
  auto classes = [](const RegistrosClima& r) {
    Classe meio, solBaixo;
    for (size_t h = 0; h < r.Horas(); ++h) {
      // Hours with ETRH below 70 or no global are skipped. This keeps night and near-horizon hours
      // out and both ratios below away from zero divisors.
      if (r.etrh[h] < 70 || r.glo[h] <= 0) continue;
      const double kt = r.glo[h] / r.etrh[h], k = r.dif[h] / r.glo[h];
      if (kt < 0.4 || kt >= 0.6) continue;
      Classe& c = r.etrh[h] <= 0.26 * kConstanteSolar ? solBaixo : meio;
      // The bin comes from the offset above 0.4. For example, kt 0.47 gives 0.07/0.05 = 1.4, so
      // bin 1. The min keeps a value that rounds to 4 just under 0.6 in bin 3.
      const int b = std::min(3, static_cast<int>((kt - 0.4) / 0.05));
      c.soma[b] += k;
      c.soma2[b] += k * k;
      ++c.n[b];
    }
    return std::pair{meio, solBaixo};
  };
  const auto [meioPadrao, baixoPadrao] = classes(padrao);
  const auto [meioBrl, baixoBrl] = classes(brl);
  // Both BRL classes need enough hours for their spreads and means to be meaningful.
  ASSERT_GT(meioBrl.Horas(), 300);
  ASSERT_GT(baixoBrl.Horas(), 50);
  // The default stays tight around its curve, while BRL spreads at least twice as wide. Mid-sun
  // means stay within 0.06. At low sun, BRL must give a mean diffuse fraction at least 0.04 lower.
  EXPECT_LT(meioPadrao.Desvio(), 0.05);
  EXPECT_GE(meioBrl.Desvio(), 0.10);
  EXPECT_NEAR(meioBrl.Media(), meioPadrao.Media(), 0.06);
  EXPECT_LT(baixoBrl.Media(), baixoPadrao.Media() - 0.04);
}

namespace {

// A measured site's name with the monthly inputs that stand in for its location.
struct SitioValidacao {
  std::string nome;
  tRad local;
};

// Monthly inputs computed from the two measured files by tools/avalia_modelos.py.
std::vector<SitioValidacao> SitiosValidacao() {
  // The header row is skipped. The columns are site, latitude, longitude, month, radiation,
  // maximum, mean and minimum temperature. A new site starts whenever the name differs from the
  // previous row's, so each site's rows must be adjacent. Coordinates are kept in hundredths of a
  // degree, so −30.05 becomes −3005.
  std::ifstream in(fs::path(QUORVANT_TEST_DATA_DIR) / "dados" / "medias_validacao.csv");
  std::string linha;
  std::getline(in, linha);
  std::vector<SitioValidacao> sitios;
  while (std::getline(in, linha)) {
    const auto c = fixture::Campos(linha);
    if (sitios.empty() || sitios.back().nome != c[0]) {
      SitioValidacao s;
      s.nome = c[0];
      s.local.nome = c[0];
      s.local.latitude = static_cast<int16_t>(std::lround(std::stod(c[1]) * 100));
      s.local.longitude = static_cast<int16_t>(std::lround(std::stod(c[2]) * 100));
      sitios.push_back(s);
    }
    const int m = std::stoi(c[3]);
    tRad& l = sitios.back().local;
    l.Rad(m, std::stof(c[4]));
    l.TMax(m, std::stof(c[5]));
    l.TMed(m, std::stof(c[6]));
    l.TMin(m, std::stof(c[7]));
  }
  return sitios;
}

}  // namespace

TEST(ModelosGeracao, TheOptionsMeetTheirBandsWithTheMeasuredSitesInputs) {
  const auto sitios = SitiosValidacao();
  ASSERT_EQ(sitios.size(), 2u);
  PastaTemporaria pasta;
  // This program folder is built by hand: a one-line VELTAR.ini and the Markov matrix library
  // copied from the source tree, then generation runs with each site's inputs.
  fixture::Escreve(pasta.caminho() / "VELTAR.ini", "0\r\n");
  fs::create_directories(pasta.caminho() / "dados");
  fs::copy_file(fs::path(QUORVANT_SOURCE_DIR) / "programa" / "dados" / "matmark1.dat",
                pasta.caminho() / "dados" / "matmark1.dat");
  for (const SitioValidacao& s : sitios) {
    // Each site runs for three years with both options and seed 1, so the bands apply to a fixed
    // sequence.
    PedidoGeracao p = Pedido(pasta.caminho(), kAmbos, 1);
    p.local = s.local;
    p.anos = 3;
    const ResultadoGeracao r = ExecutaGeracao(p);
    ASSERT_TRUE(r.ok()) << s.nome << ": " << r.mensagem;
    auto registros = LeRegistrosClima(r.arquivo);
    ASSERT_TRUE(registros);
    const QualidadeAno q = *AvaliaAno(*registros);
    EXPECT_GE(q.autocorrelacaoResiduoHorario, 0.35) << s.nome;
    EXPECT_LE(q.autocorrelacaoResiduoHorario, 0.55) << s.nome;
    EXPECT_GE(q.autocorrelacaoTempDiaria, 0.55) << s.nome;
    for (int m = 1; m <= 12; ++m) {
      const MesQualidade& mq = q.meses[m - 1];
      EXPECT_NEAR(mq.tmed, s.local.TMed(m), 0.1) << s.nome << " mês " << m;
      // The generated mean daily range must be within 5 % of TMax − TMin. For example, inputs 25
      // and 15 give 10, so amplitude 9.5 to 10.5 passes.
      const double faixa = s.local.TMax(m) - s.local.TMin(m);
      EXPECT_NEAR(mq.amplitude / faixa, 1.0, 0.05) << s.nome << " mês " << m;
    }
    EXPECT_LE(q.maiorPasso, kPassoTemperaturaGrande) << s.nome;
    EXPECT_EQ(q.diasComOscilacao, 0) << s.nome;
  }
}

TEST(ModelosGeracao, PresetsNameTheirModels) {
  // The Projeto preset is the all-default option set, and Recomendados switches on every option
  // shown. ConjuntoDasOpcoes maps options back to a preset only on an exact match.
  EXPECT_TRUE(ModelosDoConjunto(ConjuntoModelos::Projeto).Padrao());
  const OpcoesModelo r = ModelosDoConjunto(ConjuntoModelos::Recomendados);
  EXPECT_EQ(r.horario, ModeloHorario::Autorregressivo);
  EXPECT_EQ(r.temperatura, ModeloTemperatura::Clima);
  EXPECT_EQ(r.difuso, ModeloDifuso::BrlSolBaixo);
  EXPECT_EQ(ModeloDifusoPorNome("brl-sol-baixo"), ModeloDifuso::BrlSolBaixo);
  EXPECT_TRUE(r.interanual);
  EXPECT_TRUE(r.correcaoAltitude);
  EXPECT_EQ(r.diario, ModeloDiario::Clima);
  EXPECT_EQ(ModeloDiarioPorNome("clima"), ModeloDiario::Clima);
  EXPECT_EQ(ModeloTemperaturaPorNome("clima"), ModeloTemperatura::Clima);
  EXPECT_EQ(ModeloDiarioPorNome("ceu-claro"), ModeloDiario::CeuClaro);
  EXPECT_EQ(ModeloDiarioPorNome("ceu claro"), std::nullopt);
  EXPECT_EQ(ConjuntoModelosPorNome("recomendados"), ConjuntoModelos::Recomendados);
  EXPECT_EQ(ConjuntoModelosPorNome("Recomendados"), std::nullopt);
  EXPECT_EQ(ConjuntoDasOpcoes(r), ConjuntoModelos::Recomendados);
  EXPECT_EQ(ConjuntoDasOpcoes({}), ConjuntoModelos::Projeto);
  EXPECT_EQ(ConjuntoDasOpcoes(kAmbos), std::nullopt);  // a mix of the two
}

TEST(ModelosGeracao, PersistentTemperatureInColdMonths) {
  // Two cold sites made of Greensboro's measured inputs: every month with its January
  // temperatures (range 9,5 °C; measured spread of the daily means 5,1 °C), and every
  // month as a cold maritime winter (mean maximum 1 °C, minimum -5 °C; a spread near
  // 2,8 °C is measured at such sites). The days keep their coldest hour away from
  // midday, the nights join without a jump, and the spread of the daily means follows
  // the month's own range.
  auto sitios = SitiosValidacao();
  ASSERT_EQ(sitios.size(), 2u);
  // The second site in the CSV's order supplies the January inputs and the site data for both
  // cases.
  const tRad greensboro = sitios[1].local;
  struct Caso {
    const char* nome;
    float tmax, tmed, tmin;
    double desvioMinimo, desvioMaximo;
  };
  const Caso casos[] = {{"janeiro de Greensboro", greensboro.TMax(1), greensboro.TMed(1), greensboro.TMin(1), 3.5, 6.5},
                        {"inverno marítimo", 1.0f, -2.0f, -5.0f, 1.5, 3.9}};
  PastaTemporaria pasta;
  fixture::Escreve(pasta.caminho() / "VELTAR.ini", "0\r\n");
  fs::create_directories(pasta.caminho() / "dados");
  fs::copy_file(fs::path(QUORVANT_SOURCE_DIR) / "programa" / "dados" / "matmark1.dat",
                pasta.caminho() / "dados" / "matmark1.dat");
  for (const Caso& c : casos) {
    // The default hourly model with persistent temperature. Every month gets the same maximum,
    // mean and minimum, so the whole two-year run tests the cold case.
    PedidoGeracao p = Pedido(pasta.caminho(), {ModeloHorario::Padrao, ModeloTemperatura::Persistente}, 1);
    p.local = greensboro;
    for (int m = 1; m <= 12; ++m) {
      p.local.TMax(m, c.tmax);
      p.local.TMed(m, c.tmed);
      p.local.TMin(m, c.tmin);
    }
    p.anos = 2;
    const ResultadoGeracao r = ExecutaGeracao(p);
    ASSERT_TRUE(r.ok()) << c.nome << ": " << r.mensagem;
    auto registros = LeRegistrosClima(r.arquivo);
    ASSERT_TRUE(registros);
    const QualidadeAno q = *AvaliaAno(*registros);
    EXPECT_LE(q.maiorPassoMeiaNoite, 4.0) << c.nome;
    long diasMeioDia = 0;
    const long dias = static_cast<long>(registros->Horas() / 24);
    // For each day the coldest hour is found, keeping the earliest on ties through the strict <.
    // Days whose coldest hour falls between 10 and 17 may be at most a tenth of all days.
    for (long d = 0; d < dias; ++d) {
      int fria = 0;
      for (int t = 1; t < 24; ++t)
        if (registros->temp[d * 24 + t] < registros->temp[d * 24 + fria]) fria = t;
      if (fria >= 10 && fria <= 17) ++diasMeioDia;
    }
    EXPECT_LE(static_cast<double>(diasMeioDia) / dias, 0.1) << c.nome;
    double desvio = 0;
    // The checked spread is the plain mean of the twelve monthly spreads of daily mean
    // temperature.
    for (const MesQualidade& mq : q.meses) desvio += mq.desvioDiario / 12;
    EXPECT_GE(desvio, c.desvioMinimo) << c.nome;
    EXPECT_LE(desvio, c.desvioMaximo) << c.nome;
  }
}

// The altitude correction: estimated temperatures move by −6.5 °C/km from their stations'
// altitude to the site's, the dew point by −2 °C/km; a record whose temperatures are its
// own (no source altitude) is left as it is.
TEST(CorrecaoAltitude, EstimatedTemperaturesGoToTheSitesAltitude) {
  tRad local = fixture::Local();
  local.normais.altitudeM = 1500;
  local.normais.tOrvalhoC.fill(12);
  // With no source altitude the correction is zero and the inputs pass through unchanged, however
  // high the site.
  EXPECT_EQ(CorrecaoAltitudeC(local), 0.0);
  EXPECT_EQ(ComAltitudeCorrigida(local).TMed(1), local.TMed(1));
  local.normais.altitudeFontesM = 500;
  // Sources at 500 m and the site at 1500 m: one kilometre up at −6.5 °C/km gives −6.5.
  EXPECT_DOUBLE_EQ(CorrecaoAltitudeC(local), -6.5);
  const tRad c = ComAltitudeCorrigida(local);
  for (int m = 1; m <= 12; ++m) {
    EXPECT_NEAR(c.TMax(m), local.TMax(m) - 6.5, 1e-4);
    EXPECT_NEAR(c.TMed(m), local.TMed(m) - 6.5, 1e-4);
    EXPECT_NEAR(c.TMin(m), local.TMin(m) - 6.5, 1e-4);
    // Dew point 12 drops 2 °C to 10. It is then held at or below the month's corrected mean
    // temperature, hence the min.
    EXPECT_NEAR(c.normais.tOrvalhoC[static_cast<size_t>(m - 1)], std::min(10.0, static_cast<double>(c.TMed(m))), 1e-9);
  }
}
