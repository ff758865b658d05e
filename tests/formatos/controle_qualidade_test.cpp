// Quality control of measured years: each check catches a fault put into a clean
// fixture year; the known faults of the shared station files are among the flags; and
// "verificar" prints the monthly table and refuses what it cannot read.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "executa_cli.h"
#include "fixtures_medidos.h"
#include "formatos/abre_ano.h"
#include "formatos/leitores_anos.h"
#include "pasta_temporaria.h"
#include "results/controle_qualidade.h"
#include "solar/hora_local.h"

using namespace quorvant;
namespace fx = fixtures;
namespace fs = std::filesystem;

namespace {

// The fixture station year with a global of kt 0.55 in every hour with sun.
AnoMedido AnoLimpo() {
  auto ano = LeInmet(fx::Inmet(false));
  EXPECT_TRUE(ano) << ano.erro();
  // The per-day shifts turn each local clock hour into the sun's position from the station's
  // longitude and time zone, so the global follows the extraterrestrial value hour by hour at kt
  // 0.55 and gives every check a year it should pass untouched.
  const auto desloc = DeslocamentosPorDia(365, *ano->longitude, *ano->fuso);
  for (size_t i = 0; i < ano->glo.size(); ++i)
    ano->glo[i] = 0.55 * SolNaHoraLocal(static_cast<int>(i / 24) + 1, static_cast<int>(i % 24), desloc[i / 24], *ano->latitude).etrh;
  return *ano;
}

// Keeps the report's own order of flags, so a case's expected list must name its flags in that
// same order for the vector comparison to hold.
std::vector<TipoSinal> SinaisNaHora(const RelatorioQualidade& r, size_t hora) {
  std::vector<TipoSinal> v;
  for (const auto& s : r.sinais)
    if (s.hora == hora) v.push_back(s.tipo);
  return v;
}

// Index into the hourly series from a zero-based day of the year: day 40, hour 7 gives 40·24 + 7 =
// 967, which falls on February 10.
size_t Hora(int dia, int h) { return static_cast<size_t>(dia * 24 + h); }

bool Contem(const std::string& texto, const std::string& trecho) { return texto.find(trecho) != std::string::npos; }

void Escreve(const fs::path& p, const std::string& texto) { std::ofstream(p, std::ios::binary) << texto; }

}  // namespace

TEST(ControleQualidade, EachCheckFlagsTheFaultPutIntoACleanYear) {
  const AnoMedido limpo = AnoLimpo();
  const RelatorioQualidade base = ControlaQualidade(limpo);
  // GoogleTest streams the message only when the expectation fails, so front() is read only when
  // there is a flag to show.
  EXPECT_TRUE(base.sinais.empty()) << DescricaoSinal(base.sinais.front().tipo) << " em " << base.sinais.front().hora;
  // The clock delay must be estimated before horarioFora means anything, and the message below
  // dereferences it.
  ASSERT_TRUE(base.atrasoMinutos);
  EXPECT_FALSE(base.horarioFora) << *base.atrasoMinutos;
  for (const auto& m : base.meses) EXPECT_FALSE(m.envelopeAlto);

  // Each case pairs a fault with the hour it touches and every flag that hour must raise there, so
  // an extra flag fails a case as surely as a missing one.
  const struct {
    const char* caso;
    std::function<void(AnoMedido&)> falha;
    size_t hora;
    std::vector<TipoSinal> esperados;
  } casos[] = {
      {"morning beyond the BSRN limits", [](AnoMedido& a) { a.glo[Hora(40, 7)] = 1000; }, Hora(40, 7),
       {TipoSinal::LimiteFisico, TipoSinal::LimiteRaro, TipoSinal::AcimaExtraterrestre, TipoSinal::AcimaCeuClaro}},
      {"4000 kJ/m² at noon in summer", [](AnoMedido& a) { a.glo[Hora(10, 12)] = 1120; }, Hora(10, 12),
       {TipoSinal::Acima4000}},
      {"above the clear sky", [](AnoMedido& a) { a.glo[Hora(10, 11)] = 1300; }, Hora(10, 11),
       {TipoSinal::AcimaCeuClaro, TipoSinal::Acima4000}},
      {"light at night", [](AnoMedido& a) { a.glo[Hora(100, 2)] = 40; }, Hora(100, 2), {TipoSinal::ValorNoturno}},
      {"stuck sensor", [](AnoMedido& a) { a.glo[Hora(50, 10)] = a.glo[Hora(50, 11)] = a.glo[Hora(50, 12)] = 300; },
       Hora(50, 11), {TipoSinal::GlobalTravada}},
      {"temperature out of range", [](AnoMedido& a) { a.temperatura[Hora(60, 3)] = 47; }, Hora(60, 3),
       {TipoSinal::TemperaturaForaDaFaixa, TipoSinal::SaltoTemperatura}},
      {"temperature step", [](AnoMedido& a) { a.temperatura[Hora(61, 3)] += 9; }, Hora(61, 3),
       {TipoSinal::SaltoTemperatura}},
      {"temperature stuck", [](AnoMedido& a) { std::fill_n(a.temperatura.begin() + Hora(62, 0), 6, 20.0); }, Hora(62, 5),
       {TipoSinal::TemperaturaPersistente}},
      {"dew point above dry bulb", [](AnoMedido& a) { a.orvalho[Hora(63, 6)] = a.temperatura[Hora(63, 6)] + 1; },
       Hora(63, 6), {TipoSinal::OrvalhoAcimaDoBulboSeco}},
  };
  // Each case starts from a fresh copy of the clean year, so the faults never add up across cases.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    AnoMedido a = limpo;
    c.falha(a);
    const auto r = ControlaQualidade(a);
    const auto sinais = SinaisNaHora(r, c.hora);
    EXPECT_EQ(sinais, c.esperados);
    // Counted in the month, and the year itself is untouched.
    const auto& mes = r.meses[static_cast<size_t>(MesEDiaDoAno(static_cast<int>(c.hora / 24)).mes - 1)];
    // The month comes from the hour's day, so hour 967 is counted in February; horas equal to
    // presentes shows that no hour of that month was marked as filled.
    EXPECT_GE(mes.sinalizadas, 1);
    EXPECT_EQ(mes.horas, mes.presentes);
  }

  // A filled hour is not judged, but counted as filled.
  AnoMedido preenchido = limpo;
  // An out-of-limit value that would raise four flags in a measured hour must raise none once the
  // hour is marked as filled from the monthly profile.
  preenchido.glo[Hora(40, 7)] = 1000;
  preenchido.preenchida[Hora(40, 7)] = kGloPerfilMensal;
  const auto r = ControlaQualidade(preenchido);
  EXPECT_TRUE(r.sinais.empty());
  // Day 40 is in February, so the one filled hour shows up in that month's profile count and as
  // one hour short of present.
  EXPECT_EQ(r.meses[1].perfil, 1);
  EXPECT_EQ(r.meses[1].presentes, r.meses[1].horas - 1);
}

TEST(ControleQualidade, ASensorReadingHighAndAClockOffAreNamed) {
  AnoMedido alto = AnoLimpo();
  // Every hour's kt becomes 0.55 · 1.7 ≈ 0.94, above the 0.85 limit named in the report, so every
  // month's clear-sky envelope reads high.
  for (double& g : alto.glo) g *= 1.7;  // kt 0.94
  const auto r = ControlaQualidade(alto);
  EXPECT_TRUE(std::all_of(r.meses.begin(), r.meses.end(), [](const auto& m) { return m.envelopeAlto; }));
  EXPECT_TRUE(Contem(TextoRelatorioQualidade(r, alto), "SINAL: envelope de céu claro acima de kt 0,85 em janeiro"));

  AnoMedido atrasado = AnoLimpo();
  // Rotating through reverse iterators moves each value one hour later and wraps the last hour to
  // the first, so the sun seems to rise and set an hour late and the estimated delay passes 30
  // minutes.
  std::rotate(atrasado.glo.rbegin(), atrasado.glo.rbegin() + 1, atrasado.glo.rend());  // one hour late
  const auto t = ControlaQualidade(atrasado);
  ASSERT_TRUE(t.atrasoMinutos);
  EXPECT_TRUE(t.horarioFora);
  EXPECT_GT(*t.atrasoMinutos, 30);
  EXPECT_TRUE(Contem(TextoRelatorioQualidade(t, atrasado),
                     "SINAL: a estação SAO PAULO - MIRANTE (A701) está fora do horário em mais de meia hora"));
}

TEST(ControleQualidade, TheKnownFaultsOfTheSharedStationFilesAreFlagged) {
  const fs::path pasta = fs::path(QUORVANT_SOURCE_DIR) / ".." / "shared" / "data" / "inmet";
  if (!fs::exists(pasta)) GTEST_SKIP() << "sem a pasta " << pasta;
  // Only the .CSV files of the shared folder are station years; each must read before its flags
  // are checked.
  for (const auto& e : fs::directory_iterator(pasta)) {
    const std::string nome = e.path().filename().string();
    if (e.path().extension() != ".CSV") continue;
    SCOPED_TRACE(nome);
    const auto ano = LeAnoMedido(e.path());
    ASSERT_TRUE(ano) << ano.erro();
    const auto r = ControlaQualidade(*ano);
    int mesesAltos = 0, acima4000 = 0;
    for (const auto& m : r.meses) {
      // Adding the flag as 0 or 1 counts the months with a high envelope; porTipo is indexed by
      // the flag type's value.
      mesesAltos += m.envelopeAlto;
      acima4000 += m.porTipo[static_cast<size_t>(TipoSinal::Acima4000)];
    }
    // São Paulo 2018 to 2023: the pyranometer reads high (clear-sky envelope at kt 0.88–0.97).
    const int ano4 = ano->anoCivil;
    const bool saoPaulo = ano->codigo == "A701";
    // Years named here carry a known high-reading pyranometer, while the years in the next check
    // must show no high month at all.
    if (saoPaulo && ano4 >= 2018 && ano4 <= 2023) {
      EXPECT_GE(mesesAltos, 7);
    }
    if (saoPaulo && (ano4 == 2007 || ano4 == 2015 || ano4 == 2024)) {
      EXPECT_EQ(mesesAltos, 0);
    }
    // Hours above 4000 kJ/m².
    if (ano->codigo == "A329" || ano->codigo == "A806") {
      EXPECT_GE(acima4000, 2);
    }
    // Florianópolis: long temperature gaps, filled by the month's profile and counted.
    if (ano->codigo == "A806") {
      int perfil = 0;
      for (const auto& m : r.meses) perfil += m.perfil;
      EXPECT_GT(perfil, 1000);
    }
    // Every shared file must yield a delay estimate, and none may be more than half an hour off
    // the clock.
    ASSERT_TRUE(r.atrasoMinutos);
    EXPECT_FALSE(r.horarioFora) << *r.atrasoMinutos;
  }
}

TEST(ControleQualidade, EverySharedStationFileOpensThroughArquivoAndVerificarNamesItsKnownFaults) {
  const fs::path pasta = fs::path(QUORVANT_SOURCE_DIR) / ".." / "shared" / "data" / "inmet";
  if (!fs::exists(pasta)) GTEST_SKIP() << "sem a pasta " << pasta;
  int arquivos = 0;
  for (const auto& e : fs::directory_iterator(pasta)) {
    const std::string nome = e.path().filename().string();
    if (e.path().extension() != ".CSV") continue;
    SCOPED_TRACE(nome);
    ++arquivos;
    // Each file must open through the general evaluation command before verificar is run on it.
    const auto avaliar = teste::Executa({"avaliar", "--arquivo", e.path().string()});
    EXPECT_EQ(avaliar.codigo, 0) << avaliar.err;
    const auto r = teste::Executa({"verificar", "--arquivo", e.path().string()});
    ASSERT_EQ(r.codigo, 0) << r.err;
    // The README's faults: São Paulo 2018 to 2023 reads high; Cabrobó and Florianópolis
    // have hours above 4000 kJ/m²; no station is off the clock.
    const bool alto = Contem(r.out, "SINAL: envelope de céu claro acima de kt 0,85");
    const bool saoPaulo = Contem(nome, "MIRANTE");
    const bool defeito = saoPaulo && (Contem(nome, "2018") || Contem(nome, "2019") || Contem(nome, "2020") ||
                                      Contem(nome, "2022") || Contem(nome, "2023"));
    if (defeito) {
      EXPECT_TRUE(alto) << r.out;
    }
    if (saoPaulo && (Contem(nome, "2007") || Contem(nome, "2015") || Contem(nome, "2024"))) {
      EXPECT_FALSE(alto) << r.out;
    }
    if (Contem(nome, "A329") || Contem(nome, "A806")) {
      EXPECT_TRUE(Contem(r.out, "global acima de 4000 kJ/m² na hora")) << r.out;
    }
    EXPECT_FALSE(Contem(r.out, "fora do horário")) << r.out;
  }
  // The folder must hold at least 13 station files, so a nearly empty folder cannot pass by
  // checking little.
  EXPECT_GE(arquivos, 13);
}

TEST(ControleQualidade, VerificarPrintsTheMonthsAndRefusesWhatItCannotRead) {
  PastaTemporaria pasta;
  const fs::path inmet = pasta.caminho() / "INMET_SE_SP_A701_TESTE.CSV";
  // The file name carries the station code A701, and the report's heading names the station, code
  // and year read from the fixture.
  Escreve(inmet, fx::Inmet(true));
  const auto ok = teste::Executa({"verificar", "--arquivo", inmet.string()});
  EXPECT_EQ(ok.codigo, 0) << ok.err;
  EXPECT_TRUE(Contem(ok.out, "Controle de qualidade: SAO PAULO - MIRANTE (A701), 2015")) << ok.out;
  // January has 31 · 24 = 744 hours; all of them are present in the fixture and none is flagged or
  // filled.
  EXPECT_TRUE(Contem(ok.out, "Jan    744        744             0              0            0")) << ok.out;

  const fs::path ruim = pasta.caminho() / "ruim.CSV";
  Escreve(ruim, fx::CortaNaLinha(fx::Inmet(true), 300));
  const auto falha = teste::Executa({"verificar", "--arquivo", ruim.string()});
  EXPECT_EQ(falha.codigo, 1);
  EXPECT_TRUE(Contem(falha.err, "Erro no arquivo ruim.CSV (INMET): Linha 300")) << falha.err;
  EXPECT_EQ(teste::Executa({"verificar"}).codigo, 2);
}
