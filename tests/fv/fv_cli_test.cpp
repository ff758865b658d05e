// quorvant-cli fv on generated years of the shipped stations: the energy against the same
// PVWatts chain computed here from the year's own columns, the P50 and P90 of a 20-year
// run, the size for a consumption, the hourly files and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <numeric>

#include "cli/argumentos.h"
#include "executa_cli.h"
#include "fixture_geracao.h"
#include "pasta_temporaria.h"

using quorvant::teste::Executa;
using quorvant::teste::Saida;
namespace fs = std::filesystem;

namespace {

// The program folder as shipped (stations, matrices, outlines), copied once for all.
class FvCli : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    pasta_ = new PastaTemporaria();
    fs::copy(fs::path(QUORVANT_SOURCE_DIR) / "programa", pasta_->caminho(), fs::copy_options::recursive);
  }
  static void TearDownTestSuite() {
    delete pasta_;
    pasta_ = nullptr;
  }
  static std::string Home() { return pasta_->caminho().string(); }
  static fs::path Pasta() { return pasta_->caminho(); }
  // Generates into a folder of its own (so that runs of several years stay) and returns the year.
  static fs::path Gera(const std::string& nome, std::vector<std::string> opcoes) {
    const fs::path home = Pasta() / "anos" / nome;
    if (!fs::exists(home / "Projeto/DadosClima/DadosClima.met")) {
      fs::create_directories(home);
      for (const char* f : {"VELTAR.ini", "dados"})
        fs::copy(Pasta() / f, home / f, fs::copy_options::recursive);
      std::vector<std::string> args = {"gerar", "--home", home.string()};
      args.insert(args.end(), opcoes.begin(), opcoes.end());
      const Saida s = Executa(args);
      EXPECT_EQ(s.codigo, 0) << s.err;
    }
    return home / "Projeto/DadosClima/DadosClima.met";
  }
  static PastaTemporaria* pasta_;
};
PastaTemporaria* FvCli::pasta_ = nullptr;

// The lines "rótulo,valor,..." of the command's output, by label.
std::map<std::string, std::vector<double>> Linhas(const std::string& out) {
  std::map<std::string, std::vector<double>> m;
  size_t inicio = 0;
  while (inicio < out.size()) {
    const size_t fim = out.find('\n', inicio);
    const std::string linha = out.substr(inicio, fim - inicio);
    inicio = fim == std::string::npos ? out.size() : fim + 1;
    auto campos = fixture::Campos(linha);
    if (campos.size() < 2) continue;
    std::vector<double> v;
    for (size_t i = 1; i < campos.size(); ++i) v.push_back(std::atof(campos[i].c_str()));
    if (!m.count(campos[0])) m[campos[0]] = v;  // the first of a label (months before the balance)
  }
  return m;
}

// A year's columns by name, from the file's text (all its years).
struct Colunas {
  std::map<std::string, std::vector<double>> c;
  const std::vector<double>& operator[](const std::string& nome) const { return c.at(nome); }
};
Colunas LeColunas(const fs::path& arquivo, size_t linhaColunas, char fimDeLinha = '\n') {
  Colunas r;
  const std::string texto = fixture::Le(arquivo);
  std::vector<std::string> nomes;
  size_t inicio = 0, n = 0;
  while (inicio < texto.size()) {
    size_t fim = texto.find(fimDeLinha, inicio);
    if (fim == std::string::npos) fim = texto.size();
    std::string linha = texto.substr(inicio, fim - inicio);
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    inicio = fim + 1;
    if (n++ < linhaColunas) continue;
    auto campos = fixture::Campos(linha);
    if (nomes.empty()) {
      nomes = campos;
      continue;
    }
    for (size_t i = 0; i < campos.size() && i < nomes.size(); ++i) r.c[nomes[i]].push_back(std::atof(campos[i].c_str()));
  }
  return r;
}

// PVWatts version 5 written out from Dobos (2014) and King et al. (2004), apart from the
// program's: the cover's transmittance by the angles (Fresnel's sin² and tan² form), then
// the Sandia cell, the DC power, the 14.08 % of losses and the inverter curve, for 1 kWp.
double IndependenteHora(double feixe, double ceu, double solo, double cosTheta, double tAr, double vento) {
  const double n = 1.526, kl = 4.0 * 0.002;
  double iam = 0;
  if (cosTheta >= 1 - 1e-12) {
    iam = 1;
  } else if (cosTheta > 0) {
    const double th = std::acos(cosTheta), tr = std::asin(std::sin(th) / n);
    const double s = std::pow(std::sin(tr - th) / std::sin(tr + th), 2), t = std::pow(std::tan(tr - th) / std::tan(tr + th), 2);
    iam = std::exp(-kl / std::cos(tr)) * (1 - 0.5 * (s + t)) / (std::exp(-kl) * (1 - std::pow((1 - n) / (1 + n), 2)));
  }
  const double poa = feixe + ceu + solo, efetiva = feixe * iam + ceu + solo;
  const double tc = poa * std::exp(-3.56 - 0.075 * vento) + tAr + poa / 1000 * 3;
  const double perdas = 1 - 0.98 * 0.97 * 0.98 * 0.98 * 0.995 * 0.985 * 0.99 * 0.97;
  const double cc = std::max(0.0, efetiva * (1 - 0.0047 * (tc - 25))) * (1 - perdas);
  if (cc <= 0) return 0;
  const double pac0 = 1000 / 1.2, pdc0 = pac0 / 0.96, z = cc / pdc0;
  const double ac = 0.96 / 0.9637 * (-0.0162 * z - 0.0059 / z + 0.9858) * cc;
  return std::clamp(ac, 0.0, pac0);
}

std::array<double, 12> MesesIndependentes(const Colunas& ano, const std::vector<double>& vento, bool horizontal) {
  std::array<double, 12> meses{};
  const auto& mes = ano["Month"];
  for (size_t i = 0; i < mes.size(); ++i) {
    const double t = ano["Temp*10"][i] / 10;
    const double wh = horizontal
                          ? IndependenteHora(ano["DIR"][i], ano["DIF"][i], 0, ano["CosTz"][i], t, vento[i])
                          : IndependenteHora(ano["TiltDIR"][i], ano["TiltDIF"][i], ano["TiltAlb"][i], ano["CosAng"][i], t,
                                             vento[i]);
    meses[static_cast<size_t>(mes[i]) - 1] += wh / 1000;
  }
  return meses;
}

}  // namespace

TEST_F(FvCli, ThreeStationsAgreeWithTheChainComputedFromTheYearsColumns) {
  for (const auto& [estacao, inclinacao] :
       {std::pair{"FORTALEZA", "4"}, {"BRASILIA", "16"}, {"PORTO ALEGRE", "30"}}) {
    const fs::path met = Gera(estacao, {"--estacao", estacao, "--inclinacao", inclinacao, "--semente", "11"});
    const fs::path detalhe = Pasta() / (std::string(estacao) + "_detalhe.csv");
    const Saida s = Executa({"fv", "--arquivo", met.string(), "--saida-detalhada", detalhe.string()});
    ASSERT_EQ(s.codigo, 0) << s.err;
    const auto linhas = Linhas(s.out);
    const auto meses = MesesIndependentes(LeColunas(met, 1), LeColunas(detalhe, 0)["Vento_m_s"], false);
    double anual = 0;
    for (size_t m = 0; m < 12; ++m) {
      const double programa = linhas.at(std::to_string(m + 1))[0];
      EXPECT_NEAR(programa, meses[m], meses[m] * 0.02) << estacao << " mês " << m + 1;
      anual += meses[m];
    }
    EXPECT_NEAR(linhas.at("Ano")[0], anual, anual * 0.01) << estacao;
    // A kWp makes 1000-2000 kWh a year in Brazil, at a performance ratio near 0.8.
    EXPECT_GT(anual, 1200) << estacao;
    EXPECT_LT(anual, 2000) << estacao;
    EXPECT_GT(linhas.at("Ano")[2], 0.7) << estacao;
    EXPECT_LT(linhas.at("Ano")[2], 0.9) << estacao;
  }
}

TEST_F(FvCli, AHorizontalSurfaceAgainstTheHorizontalColumns) {
  // On a horizontal surface the beam meets the modules at the zenith angle: the chain on
  // DIR, DIF and CosTz by hand gives the year's energy.
  const fs::path met = Gera("BRASILIA_0", {"--estacao", "BRASILIA", "--inclinacao", "0", "--semente", "5"});
  const fs::path detalhe = Pasta() / "horizontal_detalhe.csv";
  const Saida s = Executa({"fv", "--arquivo", met.string(), "--saida-detalhada", detalhe.string()});
  ASSERT_EQ(s.codigo, 0) << s.err;
  const auto meses = MesesIndependentes(LeColunas(met, 1), LeColunas(detalhe, 0)["Vento_m_s"], true);
  const double anual = std::accumulate(meses.begin(), meses.end(), 0.0);
  EXPECT_NEAR(Linhas(s.out).at("Ano")[0], anual, anual * 0.005);
}

TEST_F(FvCli, TwentyYearsGiveP50AndP90AndTheSize) {
  const fs::path met = Gera("BRASILIA_20", {"--estacao", "BRASILIA", "--inclinacao", "16", "--anos", "20", "--semente", "3"});
  const Saida s = Executa({"fv", "--arquivo", met.string(), "--potencia", "4", "--consumo", "350", "--ligacao", "bi"});
  ASSERT_EQ(s.codigo, 0) << s.err;
  const auto l = Linhas(s.out);
  const double media = l.at("Ano")[0];
  for (int k = 1; k <= 20; ++k) EXPECT_TRUE(l.count("Ano " + std::to_string(k))) << k;
  EXPECT_LE(l.at("P50")[0], media);
  EXPECT_LT(l.at("P90")[0], l.at("P50")[0]);
  EXPECT_NEAR(l.at("P50 (lei normal)")[0], media, 0.05);
  EXPECT_LT(l.at("P90 (lei normal)")[0], l.at("P50 (lei normal)")[0]);
  EXPECT_EQ(s.out.find("Atenção"), std::string::npos);
  // 350 kWh a month on two phases: 300 above the minimum charge, 3600 a year.
  EXPECT_NEAR(l.at("kWp P50")[0] * l.at("P50")[1], 3600, 36);
  EXPECT_NEAR(l.at("kWp P90")[0] * l.at("P90")[1], 3600, 36);
  EXPECT_GT(l.at("kWp P90")[0], l.at("kWp P50")[0]);
  EXPECT_NE(s.out.find("\nBalanço,Energia kWh,Consumo kWh,Saldo kWh,Créditos kWh,Faturado kWh\n"), std::string::npos);
}

TEST_F(FvCli, OneYearWarnsAndSizesOnItsOwnYear) {
  const fs::path met = Gera("PORTO ALEGRE", {"--estacao", "PORTO ALEGRE", "--inclinacao", "30", "--semente", "11"});
  const Saida s = Executa({"fv", "--arquivo", met.string(), "--consumo", "500", "--ligacao", "tri"});
  ASSERT_EQ(s.codigo, 0) << s.err;
  const auto l = Linhas(s.out);
  EXPECT_FALSE(l.count("P90"));
  EXPECT_FALSE(l.count("P50"));
  EXPECT_FALSE(l.count("kWp P90"));
  EXPECT_NE(s.out.find("\nAtenção: um só ano; o P50 e o P90 pedem vários anos (gere 10 anos ou mais)\n"),
            std::string::npos);
  // 400 a month above the minimum of 100: 4800 a year.
  EXPECT_NEAR(l.at("kWp P50")[0] * l.at("Ano")[1], 4800, 48);
  // The first twelve lines are the months, January first; then the year.
  EXPECT_EQ(s.out.rfind("1,", 0), 0u);
  double soma = 0;
  for (int m = 1; m <= 12; ++m) soma += l.at(std::to_string(m))[0];
  EXPECT_NEAR(soma, l.at("Ano")[0], 0.1);
}

TEST_F(FvCli, HourlyEnergyOnClockTime) {
  const fs::path met = Gera("BRASILIA", {"--estacao", "BRASILIA", "--inclinacao", "16", "--semente", "11"});
  const fs::path saida = Pasta() / "horaria.csv";
  // The zone comes from the outlines of the program folder: Brasília keeps UTC−3.
  const Saida s = Executa({"fv", "--home", Home(), "--arquivo", met.string(), "--potencia", "2.5", "--saida",
                           saida.string()});
  ASSERT_EQ(s.codigo, 0) << s.err;
  const auto linhas = fixture::Linhas(fixture::Le(saida));
  ASSERT_EQ(linhas.size(), 8761u);
  EXPECT_EQ(linhas[0], "inicio,Energia_CA_Wh");
  EXPECT_EQ(linhas[1].rfind("2001-01-01T00:00-03:00,", 0), 0u) << linhas[1];
  EXPECT_EQ(linhas[8760].rfind("2001-12-31T23:00-03:00,", 0), 0u) << linhas[8760];
  double total = 0;
  std::array<double, 24> porHora{};
  for (size_t i = 1; i < linhas.size(); ++i) {
    const double wh = std::atof(fixture::Campos(linhas[i])[1].c_str());
    total += wh;
    porHora[(i - 1) % 24] += wh;
  }
  // The year's energy is kept. Brasília lies 3° west of its zone's meridian (45° W): the
  // sun runs some 12 minutes behind the clock, so the clock hour 12-13 holds more than
  // 11-12, which in solar time mirror each other.
  EXPECT_NEAR(total / 1000, Linhas(s.out).at("Ano")[0], 0.1);
  EXPECT_EQ(porHora[3], 0);
  EXPECT_GT(porHora[12], porHora[11]);

  // The hourly file is never written over the year.
  const Saida mesmo = Executa({"fv", "--home", Home(), "--arquivo", met.string(), "--saida", met.string()});
  EXPECT_EQ(mesmo.codigo, 1);
  EXPECT_NE(mesmo.err.find(met.filename().string()), std::string::npos) << mesmo.err;
}

TEST_F(FvCli, BadInputNamesTheOption) {
  const fs::path met = Gera("BRASILIA", {"--estacao", "BRASILIA", "--inclinacao", "16", "--semente", "11"});
  const std::string a = met.string();
  const std::pair<std::vector<std::string>, std::string> casos[] = {
      {{"--potencia", "-2"}, "--potencia deve estar entre 0.01 e 100000 kWp: -2"},
      {{"--perdas", "101"}, "--perdas deve estar entre 0 e 99 %: 101"},
      {{"--perdas", "sujeira=2,lama=4"}, "--perdas: item desconhecido \"lama\""},
      {{"--perdas", "sujeira=120"}, "--perdas: sujeira deve estar entre 0 e 99 %"},
      {{"--consumo", "1,2,3,4,5,6,7,8,9,10,11", "--ligacao", "mono"},
       "--consumo precisa de doze valores mensais em kWh (janeiro a dezembro) ou de um só, a média mensal (foram "
       "dados 11)"},
      {{"--consumo", "-300", "--ligacao", "mono"}, "--consumo deve estar entre 0 e 10000000 kWh/mês"},
      {{"--consumo", "300"}, "--consumo precisa de --ligacao mono, bi ou tri"},
      {{"--ligacao", "bi"}, "--ligacao vale só com --consumo"},
      {{"--consumo", "300", "--ligacao", "quadri"}, "--ligacao deve ser mono, bi ou tri: quadri"},
      {{"--modulo", "vidro"}, "--modulo deve ser padrao, premium ou filme: vidro"},
      {{"--montagem", "solo"}, "--montagem deve ser aberta ou telhado: solo"},
      {{"--eficiencia-inversor", "101"}, "--eficiencia-inversor deve estar entre 80 e 99.5 %: 101"},
      {{"--razao-cc-ca", "0"}, "--razao-cc-ca deve estar entre 0.5 e 3: 0"},
      {{"--fuso", "15"}, "--fuso deve ser um número inteiro de horas entre -12 e 14: 15"},
      {{"--inclinacao", "20"}, "--inclinacao vale só para um ano medido"},
  };
  for (const auto& [opcoes, mensagem] : casos) {
    std::vector<std::string> args = {"fv", "--arquivo", a};
    args.insert(args.end(), opcoes.begin(), opcoes.end());
    const Saida s = Executa(args);
    EXPECT_EQ(s.codigo, quorvant::cli::kSaidaUso) << mensagem;
    EXPECT_NE(s.err.find(mensagem), std::string::npos) << s.err;
    EXPECT_TRUE(s.out.empty());
  }

  // A year whose temperature column is zero throughout.
  const std::string texto = fixture::Le(met);
  std::string semTemperatura;
  size_t inicio = 0, n = 0;
  while (inicio < texto.size()) {
    size_t fim = texto.find("\r\n", inicio);
    if (fim == std::string::npos) fim = texto.size();
    std::string linha = texto.substr(inicio, fim - inicio);
    inicio = fim + 2;
    if (n++ >= 2) {
      auto campos = fixture::Campos(linha);
      campos[12] = "0";
      linha.clear();
      for (size_t i = 0; i < campos.size(); ++i) linha += (i ? "," : "") + campos[i];
    }
    semTemperatura += linha + "\r\n";
  }
  const fs::path sem = Pasta() / "sem_temperatura.met";
  fixture::Escreve(sem, semTemperatura);
  const Saida s = Executa({"fv", "--arquivo", sem.string()});
  EXPECT_EQ(s.codigo, quorvant::cli::kSaidaFalha);
  EXPECT_EQ(s.err.rfind("Arquivo sem_temperatura.met: O ano não tem temperatura do ar (a coluna Temp*10 é zero em "
                        "todas as horas)", 0),
            0u)
      << s.err;
  EXPECT_EQ(Executa({"fv", "--arquivo", (Pasta() / "nenhum.met").string()}).codigo, quorvant::cli::kSaidaFalha);
}
