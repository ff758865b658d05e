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

#include "executa_cli.h"
#include "fixtures_medidos.h"
#include "formatos/abre_ano.h"
#include "formatos/ano_tipico.h"
#include "formatos/hora_local.h"
#include "formatos/leitores_anos.h"
#include "pasta_temporaria.h"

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
  const auto r = teste::Executa({"anotipico", "--pasta", pastaInmet.string(), "--estacao", "MIRANTE", "--saida",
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
}
