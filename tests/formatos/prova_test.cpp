// Generated years at three longitudes and zones, converted by the command line and read
// back with the readers of the published layouts: the clock shift of the daily profile,
// the monthly sums against the .met, and the balance of the beam split. Prints the
// figures it measures.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "cli/argumentos.h"
#include "cli/comandos.h"
#include "generation/leitor_ano_climatico.h"
#include "leitores_publicados.h"
#include "pasta_temporaria.h"
#include "sol_teste.h"
#include "solar/geometria.h"

namespace fs = std::filesystem;
using namespace quorvant;

namespace {

struct Sitio {
  const char* estacao;
  double latitude, longitude;  // west positive
  int fuso;
  double deslocamentoAproximado;  // expected clock shift of the profile, hours
};

int Executa(const cli::Args& args, std::string* erro = nullptr) {
  std::ostringstream out, err;
  const int c = cli::ExecutaCli(args, out, err);
  if (erro) *erro = err.str();
  return c;
}

// Centre of the mean daily profile, hours (each hour at its middle, `inicio` being the
// position of the first hour of a day: 0 for solar hours 0..23, 0 for clock hours
// [0,1) .. [23,24)).
double Centro(const std::array<double, 24>& perfil) {
  double s = 0, sh = 0;
  for (int h = 0; h < 24; ++h) {
    s += perfil[static_cast<size_t>(h)];
    sh += perfil[static_cast<size_t>(h)] * (h + 0.5);
  }
  return sh / s;
}

void PrintTo(const Sitio& s, std::ostream* os) { *os << s.estacao; }

std::string NomeDoSitio(const ::testing::TestParamInfo<Sitio>& p) {
  std::string n = p.param.estacao;
  for (char& c : n)
    if (c == ' ') c = '_';
  return n;
}

class Prova : public ::testing::TestWithParam<Sitio> {
 protected:
  void SetUp() override {
    fs::copy(fs::path(QUORVANT_SOURCE_DIR) / "programa", home_.caminho(), fs::copy_options::recursive);
    h_ = home_.caminho().string();
  }
  PastaTemporaria home_;
  std::string h_;
};

}  // namespace

TEST_P(Prova, ClockShiftMonthlySumsAndBeamBalance) {
  const Sitio s = GetParam();
  std::string erro;
  ASSERT_EQ(Executa({"gerar", "--home", h_, "--estacao", s.estacao, "--semente", "11", "--anos", "2"}, &erro), 0) << erro;
  const fs::path epw = home_.caminho() / "ano.epw";
  ASSERT_EQ(Executa({"converter", "--home", h_, "--formato", "epw", "--saida", epw.string()}, &erro), 0) << erro;

  const auto lido = ler_dados_veltar(home_.caminho() / "Projeto" / "DadosClima" / "DadosClima.met");
  ASSERT_TRUE(lido) << lido.erro();
  const DadosAnoClimatico& met = *lido;
  const auto e = leitores::LeEpw(leitores::LeArquivo(epw.string()));
  ASSERT_TRUE(e.erro.empty()) << e.erro;
  ASSERT_EQ(e.registros.size(), 8760u);  // 35 fields each, or the reader would have stopped
  EXPECT_DOUBLE_EQ(e.fuso, s.fuso);
  EXPECT_NEAR(e.longitude, -s.longitude, 0.005);

  // Monthly sums of GHI against the .met's GLO.
  std::array<double, 13> somaEpw{}, somaMet{};
  for (size_t i = 0; i < 8760; ++i) {
    somaEpw[static_cast<size_t>(e.registros[i].mes)] += e.registros[i].Campo(leitores::kGhi);
    somaMet[static_cast<size_t>(met.serie_mes[i])] += met.serie_glo[i];
  }
  double piorMes = 0;
  for (int m = 1; m <= 12; ++m) piorMes = std::max(piorMes, std::fabs(somaEpw[m] / somaMet[m] - 1));
  EXPECT_LT(piorMes, 0.001);

  // The mean daily profile's centre moves by minus the GHI-weighted offset.
  std::array<double, 24> perfilSolar{}, perfilRelogio{};
  double somaDesloc = 0, somaGhi = 0;
  for (size_t i = 0; i < 8760; ++i) {
    perfilSolar[i % 24] += met.serie_glo[i];
    const auto& r = e.registros[i];
    perfilRelogio[static_cast<size_t>(r.hora - 1)] += r.Campo(leitores::kGhi);
    const int n = static_cast<int>(i / 24) + 1;
    somaDesloc += sol_teste::SolarMenosRelogio(n, s.longitude, s.fuso) * met.serie_glo[i];
    somaGhi += met.serie_glo[i];
  }
  const double desvio = Centro(perfilRelogio) - Centro(perfilSolar);
  const double esperado = -somaDesloc / somaGhi;
  EXPECT_NEAR(desvio, esperado, 0.01);
  EXPECT_NEAR(desvio, s.deslocamentoAproximado, 0.03);

  // GHI = DHI + DNI cos z in every sunlit hour, cos z at the middle of the clock hour.
  double pior = 0;
  for (size_t i = 0; i < 8760; ++i) {
    const auto& r = e.registros[i];
    if (r.Campo(leitores::kGhi) <= 0) continue;
    const int n = static_cast<int>(i / 24) + 1;
    const double cz = sol_teste::CosZenital(n, r.hora - 0.5, s.latitude, s.longitude, s.fuso);
    const double resto = r.Campo(leitores::kGhi) - r.Campo(leitores::kDhi) - r.Campo(leitores::kDni) * cz;
    pior = std::max(pior, std::fabs(resto));
    if (r.Campo(leitores::kDni) > 0) {
      EXPECT_GT(cz, std::sin(5 * sol_teste::kRad) - 1e-6);
    }
  }
  EXPECT_LE(pior, 1.0);

  std::printf("%-13s UTC%+d  deslocamento do perfil %+.3f h (esperado %+.3f h); pior mês %.4f %%; "
              "pior |GHI-(DHI+DNI cos z)| %.3f Wh/m2\n",
              s.estacao, s.fuso, desvio, esperado, 100 * piorMes, pior);
}

INSTANTIATE_TEST_SUITE_P(TresFusos, Prova,
                         ::testing::Values(Sitio{"PORTO ALEGRE", -30.05, 51.17, -3, 0.41},
                                           Sitio{"CUIABA", -15.62, 56.11, -4, -0.26},
                                           Sitio{"RIO BRANCO", -9.96, 67.87, -5, -0.475}),
                         NomeDoSitio);
