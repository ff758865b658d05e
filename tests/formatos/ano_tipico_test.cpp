// The typical year: the month nearest the pooled distribution is chosen by both methods,
// months failing the quality control are no candidates, joins are blended, and bad sets
// are refused; on the shared São Paulo years the command writes a year built from
// candidate months whose joins are smooth.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "colunas_pvlib.h"
#include "core/calendario.h"
#include "core/latin1.h"
#include "executa_cli.h"
#include "fixtures_medidos.h"
#include "formatos/abre_ano.h"
#include "formatos/ano_tipico_arquivos.h"
#include "formatos/leitores_anos.h"
#include "inmet_kt.h"
#include "pasta_temporaria.h"
#include "results/ano_tipico.h"
#include "solar/hora_local.h"

using namespace quorvant;
namespace fx = fixtures;
namespace fs = std::filesystem;

namespace {

// The fixture station year with a global of kt 0.55, shifted by `graus` in temperature
// and dew point, as year `ano`.
AnoMedido Ano(int ano, double graus) {
  auto a = LeInmet(fx::Inmet(false));
  EXPECT_TRUE(a) << a.erro();
  a->anoCivil = ano;
  const auto desloc = DeslocamentosPorDia(365, *a->longitude, *a->fuso);
  for (size_t i = 0; i < a->glo.size(); ++i)
    a->glo[i] = 0.55 * SolNaHoraLocal(static_cast<int>(i / 24) + 1, static_cast<int>(i % 24), desloc[i / 24], *a->latitude).etrh;
  for (double& t : a->temperatura) t += graus;
  for (double& t : a->orvalho) t += graus;
  return *a;
}

bool Contem(const std::string& texto, const std::string& trecho) { return texto.find(trecho) != std::string::npos; }

std::vector<std::string> LinhasDoArquivo(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::vector<std::string> v;
  for (std::string l; std::getline(in, l);) v.push_back(l);
  return v;
}

std::vector<std::string> Campos(const std::string& linha, char sep) {
  std::vector<std::string> c;
  std::stringstream ss(linha);
  for (std::string f; std::getline(ss, f, sep);) c.push_back(f);
  if (!linha.empty() && linha.back() == sep) c.emplace_back();
  return c;
}


}  // namespace

TEST(AnoTipico, TheMiddleYearIsChosenAndFailingMonthsAreNoCandidates) {
  for (auto metodo : {MetodoAnoTipico::Iso15927, MetodoAnoTipico::Sandia}) {
    SCOPED_TRACE(metodo == MetodoAnoTipico::Iso15927 ? "ISO" : "Sandia");
    std::vector<AnoMedido> anos = {Ano(2001, -2), Ano(2002, 0), Ano(2003, 2.5)};
    // March of 2002 reads high: not a candidate.
    for (size_t i = 59 * 24; i < 90 * 24; ++i) anos[1].glo[i] *= 1.6;
    const auto t = MontaAnoTipico(anos, metodo);
    ASSERT_TRUE(t) << t.erro();
    for (int m = 1; m <= 12; ++m) {
      const EscolhaMes& e = t->meses[static_cast<size_t>(m - 1)];
      ASSERT_EQ(e.candidatos.size(), 3u);
      if (m == 3) {
        EXPECT_FALSE(e.candidatos[1].candidato);
        EXPECT_TRUE(Contem(e.candidatos[1].motivo, "envelope de céu claro alto")) << e.candidatos[1].motivo;
        EXPECT_NE(e.anoEscolhido, 2002);
      } else {
        EXPECT_EQ(e.anoEscolhido, 2002) << "mês " << m;
      }
    }
    // The joins around March blend the years over six hours; elsewhere the year is 2002's.
    const size_t marco = 59 * 24, abril = 90 * 24;
    for (int k = 0; k < kHorasJuncao; ++k) {
      const size_t i = marco - 3 + static_cast<size_t>(k);
      const double w = (k + 1) / 7.0;
      const AnoMedido& marcoDe = anos[t->meses[2].anoEscolhido == 2001 ? 0 : 2];
      EXPECT_NEAR(t->ano.temperatura[i], (1 - w) * anos[1].temperatura[i] + w * marcoDe.temperatura[i], 1e-9);
      const size_t j = abril - 3 + static_cast<size_t>(k);
      EXPECT_NEAR(t->ano.temperatura[j], (1 - w) * marcoDe.temperatura[j] + w * anos[1].temperatura[j], 1e-9);
    }
    EXPECT_EQ(t->ano.temperatura[200 * 24], anos[1].temperatura[200 * 24]);
    EXPECT_EQ(t->ano.temperatura[70 * 24 + 12], anos[t->meses[2].anoEscolhido == 2001 ? 0 : 2].temperatura[70 * 24 + 12]);
    const std::string texto = TextoAnoTipico(*t);
    EXPECT_TRUE(Contem(texto, "março: " + std::to_string(t->meses[2].anoEscolhido) + " - ")) << texto;
    EXPECT_TRUE(Contem(texto, "  2003: FS ")) << texto;
    // The window's table: the year chosen, then each candidate's statistic, or a dash.
    const auto tab = TabelaDoAnoTipico(*t);
    EXPECT_EQ(tab.cabecalho, (std::vector<std::string>{"Mês", "Escolhido", "2001", "2002", "2003"}));
    ASSERT_EQ(tab.linhas.size(), 12u);
    EXPECT_EQ(tab.linhas[2][1], std::to_string(t->meses[2].anoEscolhido));
    EXPECT_EQ(tab.linhas[2][3], "—");
    EXPECT_TRUE(Contem(tab.dicas[2][3], "não é candidato (envelope de céu claro alto")) << tab.dicas[2][3];
    EXPECT_EQ(tab.linhas[0][1], "2002");
    EXPECT_TRUE(Contem(tab.dicas[0][2], metodo == MetodoAnoTipico::Iso15927 ? "FS temperatura " : "FS Tméd "))
        << tab.dicas[0][2];
  }
}

TEST(AnoTipico, BadSetsAreRefused) {
  EXPECT_TRUE(Contem(MontaAnoTipico({Ano(2001, 0)}, MetodoAnoTipico::Iso15927).erro(), "pelo menos dois anos"));
  EXPECT_TRUE(Contem(MontaAnoTipico({Ano(2001, 0), Ano(2001, 1)}, MetodoAnoTipico::Iso15927).erro(),
                     "O ano 2001 aparece em mais de um arquivo"));
  std::vector<AnoMedido> altos = {Ano(2001, 0), Ano(2002, 1)};
  for (auto& a : altos)
    for (size_t i = 151 * 24; i < 181 * 24; ++i) a.glo[i] *= 1.6;
  EXPECT_TRUE(Contem(MontaAnoTipico(altos, MetodoAnoTipico::Sandia).erro(), "Nenhum ano tem junho que passe"));
}

TEST(AnoTipico, SaoPauloNineYearsGiveASmoothYearOfCandidateMonths) {
  const fs::path pastaInmet = fs::path(QUORVANT_SOURCE_DIR) / ".." / "shared" / "data" / "inmet";
  if (!fs::exists(pastaInmet)) GTEST_SKIP() << "sem a pasta " << pastaInmet;
  PastaTemporaria pasta;
  const fs::path epw = pasta.caminho() / "sp.epw";
  const auto r = teste::Executa({"anotipico", "--pasta", pastaInmet.string(), "--estacao", "SAO PAULO", "--saida",
                                 epw.string(), "--formato", "epw"});
  ASSERT_EQ(r.codigo, 0) << r.err;
  // Every month names its year, which is a candidate with its FS printed.
  for (int m = 1; m <= 12; ++m) {
    const std::string cabeca = std::string(NomeDoMes(m)) + ": ";
    const size_t p = r.out.find(cabeca);
    ASSERT_NE(p, std::string::npos) << cabeca;
    const std::string ano = r.out.substr(p + cabeca.size(), 4);
    const size_t fim = r.out.find(m < 12 ? std::string(NomeDoMes(m + 1)) + ": " : "\nArquivo gravado", p);
    EXPECT_TRUE(Contem(r.out.substr(p, fim - p), "  " + ano + ": FS temperatura")) << NomeDoMes(m) << " " << ano;
  }
  std::ifstream registro(epw.string() + ".registro.txt");
  std::stringstream conteudo;
  conteudo << registro.rdbuf();
  EXPECT_TRUE(Contem(conteudo.str(), "pelo método ISO 15927-4"));
  // The EPW reads back, and no hourly temperature step exceeds the largest measured one.
  const auto tipico = LeAnoMedido(epw);
  ASSERT_TRUE(tipico) << tipico.erro();
  auto maiorPasso = [](const std::vector<double>& t) {
    double m = 0;
    for (size_t i = 1; i < t.size(); ++i) m = std::max(m, std::fabs(t[i] - t[i - 1]));
    return m;
  };
  double medido = 0;
  for (const auto& e : fs::directory_iterator(pastaInmet))
    if (Contem(e.path().filename().string(), "MIRANTE")) {
      const auto a = LeAnoMedido(e.path());
      ASSERT_TRUE(a) << a.erro();
      medido = std::max(medido, maiorPasso(a->temperatura));
    }
  EXPECT_LE(maiorPasso(tipico->temperatura), medido);

  // The columns as pvlib's read_epw names them (8 header lines, then 35 fields a line):
  // the dry bulb, the global and the diffuse stand where it reads them, and the measured
  // dew point, humidity, pressure and wind are there too.
  const auto& pvlib = teste::kColunasPvlib;
  auto coluna = [&](const char* nome) {
    return static_cast<size_t>(std::find_if(pvlib.begin(), pvlib.end(), [&](const char* c) { return std::string_view(c) == nome; }) - pvlib.begin());
  };
  const auto linhas = LinhasDoArquivo(epw);
  ASSERT_EQ(linhas.size(), 8u + 8760u);
  EXPECT_EQ(linhas[0].rfind("LOCATION,", 0), 0u);
  EXPECT_EQ(linhas[7].rfind("DATA PERIODS,", 0), 0u);
  for (size_t i = 0; i < 8760; ++i) {
    const auto c = Campos(linhas[8 + i], ',');
    ASSERT_EQ(c.size(), pvlib.size()) << "linha " << 9 + i;
    const int mes = std::stoi(c[coluna("month")]), hora = std::stoi(c[coluna("hour")]);
    ASSERT_EQ(mes, MesEDiaDoAno(static_cast<int>(i / 24)).mes) << linhas[8 + i];
    ASSERT_EQ(hora, static_cast<int>(i % 24) + 1) << linhas[8 + i];
    const double ghi = std::stod(c[coluna("ghi")]), dhi = std::stod(c[coluna("dhi")]);
    ASSERT_NEAR(std::stod(c[coluna("temp_air")]), tipico->temperatura[i], 0.051) << linhas[8 + i];
    ASSERT_NEAR(ghi, tipico->glo[i], 0.51) << linhas[8 + i];
    ASSERT_TRUE(dhi >= 0 && dhi <= ghi + 0.5) << linhas[8 + i];
    // The measured columns are kept: none holds the file's code of a missing value.
    const double t = std::stod(c[coluna("temp_air")]), orvalho = std::stod(c[coluna("temp_dew")]);
    const double ur = std::stod(c[coluna("relative_humidity")]), p = std::stod(c[coluna("atmospheric_pressure")]);
    const double vento = std::stod(c[coluna("wind_speed")]), direcao = std::stod(c[coluna("wind_direction")]);
    ASSERT_TRUE(orvalho <= t + 0.5 && ur > 0 && ur <= 100) << linhas[8 + i];
    ASSERT_TRUE(p > 85000 && p < 97000) << linhas[8 + i];  // Pa, at 790 m
    ASSERT_TRUE(vento >= 0 && vento < 40 && direcao >= 0 && direcao <= 360) << linhas[8 + i];
  }
}

namespace {

void Grava(const fs::path& p, const std::string& texto) { std::ofstream(p, std::ios::binary) << texto; }

// The fixture station file as another station.
std::string OutraEstacao(std::string t) {
  t = fx::TrocaLinha(t, 3, "ESTAC?O:;MANAUS");
  t = fx::TrocaLinha(t, 4, "CODIGO (WMO):;A101");
  return t;
}

}  // namespace

TEST(AnoTipicoArquivos, TheStationFilesOfAFolderAreReadChosenAndWritten) {
  PastaTemporaria pasta;
  const fs::path p = pasta.caminho();
  Grava(p / "b_2023.CSV", fx::InmetKt(false));
  Grava(p / "a_2015.CSV", fx::InmetKt(true, false, 0.5));
  Grava(p / "c_2024_utf8.CSV", DeLatin1(fx::InmetKt(false, true, 0.6)));
  Grava(p / "z_manaus.CSV", OutraEstacao(fx::InmetKt(false)));
  Grava(p / "nota.txt", "não é um ano\n");
  const auto arquivos = ArquivosInmetDaPasta(p);
  ASSERT_TRUE(arquivos) << arquivos.erro();
  ASSERT_EQ(arquivos->size(), 4u);
  EXPECT_EQ(arquivos->front().filename(), "a_2015.CSV");
  // The stations from the metadata alone, in both layouts and encodings.
  const auto estacoes = EstacoesDosArquivos(*arquivos);
  ASSERT_EQ(estacoes.size(), 2u);
  EXPECT_EQ(estacoes[0], (EstacaoDoArquivo{"A701", "SAO PAULO - MIRANTE"}));
  EXPECT_EQ(estacoes[1], (EstacaoDoArquivo{"A101", "MANAUS"}));
  Grava(p / "x.epw", fx::Epw());
  EXPECT_FALSE(EstacaoDoArquivoInmet(p / "x.epw"));
  EXPECT_FALSE(ArquivosInmetDaPasta(p / "nenhuma"));

  PedidoAnoTipico pedido;
  pedido.arquivos = *arquivos;
  pedido.saida = p / "tipico.met";
  // Two stations: one must be chosen; a name of none is refused; nothing is written.
  const auto duas = GravaAnoTipico(pedido);
  ASSERT_FALSE(duas);
  EXPECT_TRUE(Contem(duas.erro(), "mais de uma estação (A701 e A101)")) << duas.erro();
  pedido.estacao = "curitiba";
  EXPECT_TRUE(Contem(GravaAnoTipico(pedido).erro(), "Nenhum dos arquivos é da estação \"curitiba\""));
  EXPECT_FALSE(fs::exists(pedido.saida));
  // Chosen as the station search matches a name: accents and case aside.
  pedido.estacao = "são paulo";
  pedido.metodo = MetodoAnoTipico::Sandia;
  const auto g = GravaAnoTipico(pedido);
  ASSERT_TRUE(g) << g.erro();
  EXPECT_EQ(g->anos, 3u);
  EXPECT_EQ(g->registro, p / "tipico.met.registro.txt");
  EXPECT_TRUE(fs::exists(p / "tipico.met"));
  EXPECT_TRUE(Contem(g->relatorio, "pelo método Sandia/NREL (TMY)"));
  EXPECT_EQ(TabelaDoAnoTipico(g->tipico).cabecalho.size(), 5u);
  // As an EPW, the typical year's own measured humidity and wind, hour by hour.
  pedido.formato = FormatoAno::Epw;
  pedido.saida = p / "tipico.epw";
  const auto e = GravaAnoTipico(pedido);
  ASSERT_TRUE(e) << e.erro();
  const auto linhas = LinhasDoArquivo(pedido.saida);
  ASSERT_EQ(linhas.size(), 8u + 8760u);
  for (size_t i = 0; i < 8760; ++i) {
    const auto c = Campos(linhas[8 + i], ',');
    ASSERT_NEAR(std::stod(c[8]), e->tipico.ano.umidade[i], 0.51) << linhas[8 + i];
    ASSERT_NEAR(std::stod(c[21]), e->tipico.ano.vento[i], 0.051) << linhas[8 + i];
  }
}

TEST(AnoTipicoArquivos, MalformedStationFilesAreRefusedWithLineAndFieldAndNothingIsWritten) {
  const std::string base = fx::Inmet(false);
  const auto linhas = fx::Linhas(base);
  std::string semGlobal = base;  // the logger down all year: every global empty
  {
    auto v = fx::Linhas(base);
    for (size_t n = 9; n < v.size(); ++n) {
      std::string& l = v[n];
      size_t inicio = 0;
      for (int c = 0; c < 6; ++c) inicio = l.find(';', inicio) + 1;
      l.erase(inicio, l.find(';', inicio) - inicio);
    }
    semGlobal = fx::Junta(v);
  }
  const struct {
    const char* caso;
    std::string texto;
    std::string esperado;
  } casos[] = {
      {"truncated", fx::CortaNaLinha(base, 4000), "Linha 4000: a linha deve ter 20 campos"},
      {"shifted columns", fx::TrocaLinha(base, 700, ";" + fx::Linha(base, 700)), "Linha 700: a linha deve ter 20 campos"},
      {"a whole year without global", semGlobal, "Linha 10, RADIACAO GLOBAL (Kj/m²): nenhuma hora do ano"},
      {"another station appended", base + fx::Junta(std::vector<std::string>(linhas.begin(), linhas.begin() + 12)),
       "Linha 8770: a linha deve ter 20 campos"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    PastaTemporaria pasta;
    Grava(pasta.caminho() / "INMET_2015.CSV", fx::Inmet(true));
    Grava(pasta.caminho() / "INMET_2023.CSV", c.texto);
    const fs::path saida = pasta.caminho() / "t.epw";
    const auto r = teste::Executa({"anotipico", "--pasta", pasta.caminho().string(), "--saida", saida.string(),
                                   "--formato", "epw"});
    EXPECT_EQ(r.codigo, 1);
    EXPECT_TRUE(Contem(r.err, "INMET_2023.CSV")) << r.err;
    EXPECT_TRUE(Contem(r.err, c.esperado)) << r.err;
    EXPECT_FALSE(fs::exists(saida));
    EXPECT_FALSE(fs::exists(saida.string() + ".registro.txt"));
  }
}
