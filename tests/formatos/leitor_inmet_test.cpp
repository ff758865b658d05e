// The reader of the INMET station files: both layouts and encodings, the UTC hours put
// on the legal zone, night and gaps, malformed files refused with their line and field;
// and every station file of the shared data opened, its monthly global against a
// computation of its own from the raw rows.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "core/latin1.h"
#include "fixtures_medidos.h"
#include "formatos/abre_ano.h"
#include "formatos/leitores_anos.h"

using namespace quorvant;
namespace fx = fixtures;
namespace fs = std::filesystem;

namespace {

constexpr int kPrimeira = 10;  // line of the first record
constexpr int kCampoRad = 6, kCampoTemp = 7;

bool Contem(const std::string& texto, const std::string& trecho) { return texto.find(trecho) != std::string::npos; }

// Field k of lines primeira..ultima of a ';' file replaced.
std::string TrocaCampos(const std::string& t, int primeira, int ultima, int k, const std::string& valor) {
  auto v = fx::Linhas(t);
  for (int n = primeira; n <= ultima; ++n) {
    std::string& l = v.at(static_cast<size_t>(n - 1));
    size_t inicio = 0;
    for (int c = 0; c < k; ++c) inicio = l.find(';', inicio) + 1;
    l.replace(inicio, l.find(';', inicio) - inicio, valor);
  }
  return fx::Junta(v);
}

std::string TrocaCampo(const std::string& t, int n, int k, const std::string& valor) {
  return TrocaCampos(t, n, n, k, valor);
}

}  // namespace

TEST(LeInmet, BothLayoutsAndEncodingsGiveTheHoursOfTheLegalZone) {
  for (bool antigo : {true, false})
    for (bool utf8 : {false, true}) {
      SCOPED_TRACE(std::string(antigo ? "up to 2018" : "from 2019") + (utf8 ? ", UTF-8" : ", Latin-1"));
      const std::string latin1 = fx::Inmet(antigo);
      const auto ano = LeInmet(utf8 ? DeLatin1(latin1) : latin1);
      ASSERT_TRUE(ano) << ano.erro();
      EXPECT_EQ(ano->formato, FormatoArquivoClima::Inmet);
      EXPECT_EQ(ano->nome, "SAO PAULO - MIRANTE");
      EXPECT_EQ(ano->estado, "SP");
      EXPECT_EQ(ano->codigo, "A701");
      EXPECT_EQ(ano->anoCivil, antigo ? 2015 : 2023);
      EXPECT_DOUBLE_EQ(*ano->latitude, -23.5);
      EXPECT_DOUBLE_EQ(*ano->longitude, 46.62);
      EXPECT_EQ(*ano->fuso, -3);
      ASSERT_EQ(ano->Horas(), 8760u);
      ASSERT_EQ(ano->umidade.size(), 8760u);
      ASSERT_EQ(ano->orvalho.size(), 8760u);
      ASSERT_EQ(ano->vento.size(), 8760u);
      ASSERT_EQ(ano->pressao.size(), 8760u);
      for (int i = 0; i < 8760; ++i) {
        const size_t s = static_cast<size_t>(i);
        ASSERT_NEAR(ano->glo[s], fx::Glo(i), 1e-9) << i;  // kJ/m² of the hour ending at i + 1 local
        const double meio = (fx::InmetTemp((i + 8759) % 8760) + fx::InmetTemp(i)) / 2;
        ASSERT_NEAR(ano->temperatura[s], meio, 1e-9) << i;  // the middle of the hour
        ASSERT_NEAR(ano->orvalho[s], meio - 5, 1e-9) << i;
        ASSERT_LE(ano->dif[s], ano->glo[s]);
        ASSERT_EQ(ano->preenchida[s], 0) << i;
      }
      // Local hour 0 of 1 January ends at 04:00 UTC: line 10 + 4.
      EXPECT_EQ(ano->linha[0], kPrimeira + 4);
      EXPECT_NEAR(ano->vento[2], 0.8, 1e-9);  // ",8": a number starting with the comma
      EXPECT_EQ(ReconheceFormato(latin1), FormatoArquivoClima::Inmet);
    }
}

TEST(LeInmet, LeapYearDropsTheLocal29February) {
  const auto ano = LeInmet(fx::Inmet(false, true));
  ASSERT_TRUE(ano) << ano.erro();
  ASSERT_EQ(ano->Horas(), 8760u);
  EXPECT_EQ(ano->anoCivil, 2024);
  // 1 March 00:00 local (365-day hour 59·24) comes from the row 24 h after 28 February's.
  EXPECT_EQ(ano->linha[59 * 24], ano->linha[58 * 24] + 48);
  for (int i = 0; i < 8760; ++i) ASSERT_NEAR(ano->glo[static_cast<size_t>(i)], fx::Glo(i), 1e-9) << i;
}

TEST(LeInmet, MissingAtNightIsNightAndInTheDayAGap) {
  const std::string base = fx::Inmet(false);
  // Row u holds local hour u − 4. 10 January: local hour 9·24 + h is row 9·24 + h + 4,
  // line kPrimeira + that row.
  auto linha = [](int dia, int hora) { return kPrimeira + dia * 24 + hora + 4; };
  std::string t = TrocaCampo(base, linha(9, 1), kCampoRad, "");        // 01:00 local: night
  t = TrocaCampos(t, linha(9, 9), linha(9, 10), kCampoRad, "");        // two daytime hours
  t = TrocaCampos(t, linha(20, 8), linha(20, 13), kCampoRad, "");      // six daytime hours
  t = TrocaCampos(t, linha(30, 0), linha(30, 23), kCampoTemp, "");     // a day of temperature
  const auto ano = LeInmet(t);
  ASSERT_TRUE(ano) << ano.erro();
  auto hora = [](int dia, int h) { return static_cast<size_t>(dia * 24 + h); };
  EXPECT_EQ(ano->glo[hora(9, 1)], 0);
  EXPECT_EQ(ano->preenchida[hora(9, 1)], 0);
  // Linear between 08:00 and 11:00.
  const double antes = fx::Glo(9 * 24 + 8), depois = fx::Glo(9 * 24 + 11);
  EXPECT_NEAR(ano->glo[hora(9, 9)], antes + (depois - antes) / 3, 1e-9);
  EXPECT_EQ(ano->preenchida[hora(9, 10)], kGloInterpolada);
  // A long gap takes the mean of the same hour over January's measured days.
  double soma = 0;
  int dias = 0;
  for (int d = 0; d < 31; ++d)
    if (d != 20 && d != 9) soma += fx::Glo(d * 24 + 10), ++dias;
  EXPECT_NEAR(ano->glo[hora(20, 10)], soma / dias, 1e-9);
  EXPECT_EQ(ano->preenchida[hora(20, 10)], kGloPerfilMensal);
  EXPECT_EQ(ano->preenchida[hora(30, 12)], kTemperaturaPerfilMensal);
  EXPECT_TRUE(std::isfinite(ano->temperatura[hora(30, 12)]));
}

TEST(LeInmet, MalformedFilesAreRefusedWithLineAndField) {
  const std::string base = fx::Inmet(true);
  const std::string novo = fx::Inmet(false);
  const int ultima = kPrimeira + 8759;
  const auto linhas = fx::Linhas(base), linhasNovo = fx::Linhas(novo);
  const struct {
    const char* caso;
    std::string texto;
    std::string esperado;
  } casos[] = {
      {"truncated", fx::CortaNaLinha(base, 5000), "Linha 5000: a linha deve ter 20 campos"},
      {"ends early", fx::Junta(std::vector<std::string>(linhas.begin(), linhas.begin() + 5000)),
       "acaba na linha 5000 com 4991 registros"},
      {"shifted columns", fx::TrocaLinha(base, 300, ";" + fx::Linha(base, 300)), "Linha 300: a linha deve ter 20 campos"},
      {"not a number", TrocaCampo(base, 400, kCampoRad, "12a"),
       "Linha 400, RADIACAO GLOBAL (KJ/m²): \"12a\" não é um número."},
      {"point decimal", TrocaCampo(base, 401, kCampoTemp, "21.5"), "Linha 401, TEMPERATURA DO AR"},
      {"out of range", TrocaCampo(novo, 402, kCampoRad, "6000"), "Linha 402, RADIACAO GLOBAL (Kj/m²): 6000 está fora da faixa"},
      {"hour out of order", fx::RemoveLinha(base, 500), "Linha 500: esperado o registro de 21/01/2015 10:00 UTC"},
      {"half hour", TrocaCampo(novo, 600, 1, "1230 UTC"), "Linha 600, Hora UTC: \"1230 UTC\" não é uma hora cheia"},
      {"another station appended", base + fx::Junta(std::vector<std::string>(linhasNovo.begin(), linhasNovo.begin() + 12)),
       "Linha " + std::to_string(ultima + 1) + ": a linha deve ter 20 campos"},
      {"another year appended", base + fx::Linha(novo, kPrimeira) + "\n",
       "Linha " + std::to_string(ultima + 1) + ": registro além do fim do ano"},
      {"a year without global", TrocaCampos(base, kPrimeira, ultima, kCampoRad, "-9999"),
       "Linha 10, RADIACAO GLOBAL (KJ/m²): nenhuma hora do ano com o sol acima do horizonte"},
      {"no latitude", fx::TrocaLinha(base, 5, "LATITUDE:;"), "Linha 5, LATITUDE: \"\" não é um número."},
      {"unknown state", fx::TrocaLinha(base, 2, "UF:;XX"), "Linha 9: a UF \"XX\""},
      {"no global column", fx::TrocaLinha(base, 9, fx::Linha(base, 9).replace(fx::Linha(base, 9).find("RADIACAO"), 8, "RADIA")),
       "Linha 9: falta a coluna RADIACAO GLOBAL."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const auto ano = LeInmet(c.texto);
    ASSERT_FALSE(ano);
    EXPECT_TRUE(Contem(ano.erro(), c.esperado)) << ano.erro();
  }
}

TEST(LeInmet, MetadataNumbersMayStartWithTheComma) {
  const auto ano = LeInmet(fx::TrocaLinha(fx::Inmet(false), 5, "LATITUDE:;-,61888888"));
  ASSERT_TRUE(ano) << ano.erro();
  EXPECT_DOUBLE_EQ(*ano->latitude, -0.61888888);
}

// --- The shared station files.

namespace {

const fs::path kPastaInmet = fs::path(QUORVANT_SOURCE_DIR) / ".." / "shared" / "data" / "inmet";

std::vector<std::string> LinhasDoArquivo(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::vector<std::string> v;
  std::string l;
  while (std::getline(in, l)) v.push_back(l);
  return v;
}

// The complete local days of a raw file and their global (Wh/m²), computed from its rows
// alone: the local day of a row is that of the start of its hour (UTC stamp − 1 h +
// zone); a day is complete when its measured hours are one unbroken run from 07:00 or
// earlier to 17:00 or later (the rest is night); 29 February is left out. Days are
// numbered 0..364.
std::map<int, double> DiasCompletos(const fs::path& p, int fuso) {
  const auto linhas = LinhasDoArquivo(p);
  size_t cab = 0;
  while (cab < linhas.size() && linhas[cab].rfind("Data;", 0) != 0 && linhas[cab].rfind("DATA (", 0) != 0) ++cab;
  const int ano = std::stoi(linhas[cab + 1].substr(0, 4));
  const bool bissexto = ano % 4 == 0;
  struct Dia {
    double soma = 0;
    int primeira = 99, ultima = -1, medidas = 0;
  };
  std::map<int, Dia> dias;  // local day of the calendar year (0-based)
  for (size_t n = cab + 1; n < linhas.size(); ++n) {
    if (linhas[n].empty()) continue;
    std::vector<std::string> c;
    std::stringstream ss(linhas[n]);
    for (std::string f; std::getline(ss, f, ';');) c.push_back(f);
    const int u = static_cast<int>(n - cab - 1);
    const int k = u - 1 + fuso;  // local hour from 1 January 00:00
    if (k < 0) continue;
    std::string r = c.at(6);
    for (char& ch : r)
      if (ch == ',') ch = '.';
    if (r.empty() || r == "-9999") continue;
    Dia& d = dias[k / 24];
    d.soma += std::stod(r) / 3.6;
    d.primeira = std::min(d.primeira, k % 24);
    d.ultima = std::max(d.ultima, k % 24);
    ++d.medidas;
  }
  std::map<int, double> completos;
  for (const auto& [dia, d] : dias) {
    if (bissexto && dia == 59) continue;
    const int n365 = bissexto && dia > 59 ? dia - 1 : dia;
    if (n365 < 365 && d.primeira <= 7 && d.ultima >= 17 && d.medidas == d.ultima - d.primeira + 1) completos[n365] = d.soma;
  }
  return completos;
}

}  // namespace

TEST(LeInmet, EverySharedStationFileOpensAndKeepsItsMonthlyGlobal) {
  if (!fs::exists(kPastaInmet)) GTEST_SKIP() << "sem a pasta " << kPastaInmet;
  int arquivos = 0;
  for (const auto& e : fs::directory_iterator(kPastaInmet)) {
    if (e.path().extension() != ".CSV") continue;
    SCOPED_TRACE(e.path().filename().string());
    ++arquivos;
    ASSERT_EQ(ReconheceFormatoDoArquivo(e.path()), FormatoArquivoClima::Inmet);
    OpcoesAbertura opcoes;
    const auto aberto = AbreAnoClimatico(e.path(), opcoes);
    ASSERT_TRUE(aberto) << aberto.erro();
    EXPECT_EQ(aberto->formato, FormatoArquivoClima::Inmet);
    const int fuso = Contem(e.path().filename().string(), "_AM_") ? -4 : -3;
    EXPECT_EQ(*aberto->dados.cabecalho.fusoHoras, fuso);
    // Over the complete days, the reader's monthly mean against the raw rows'.
    const auto medido = LeAnoMedido(e.path());
    ASSERT_TRUE(medido) << medido.erro();
    const auto completos = DiasCompletos(e.path(), fuso);
    std::map<int, std::pair<double, double>> porMes;  // month: raw, read
    std::map<int, int> diasPorMes;
    for (const auto& [dia, bruto] : completos) {
      double lido = 0;
      for (size_t h = 0; h < 24; ++h) lido += medido->glo[static_cast<size_t>(dia) * 24 + h];
      const int mes = MesEDiaDoAno(dia).mes;
      porMes[mes].first += bruto;
      porMes[mes].second += lido;
      ++diasPorMes[mes];
    }
    int meses = 0;
    for (const auto& [mes, v] : porMes) {
      if (diasPorMes[mes] < 5) continue;
      ++meses;
      EXPECT_NEAR(v.second / v.first, 1.0, 0.005) << "mês " << mes << ", " << diasPorMes[mes] << " dias completos";
    }
    EXPECT_GE(meses, 10);
    // The solar hours of the opened year keep each month's global of the clock hours.
    const DadosAnoClimatico& d = aberto->dados;
    for (int mes = 1; mes <= 12; ++mes) {
      double solar = 0, local = 0;
      for (size_t i = 0; i < kHorasPorAno; ++i) {
        if (static_cast<int>(d.serie_mes[i]) == mes) solar += d.serie_glo[i];
        if (MesEDiaDoAno(static_cast<int>(i / 24)).mes == mes) local += medido->glo[i];
      }
      EXPECT_NEAR(solar / local, 1.0, 0.005) << "mês " << mes;
    }
  }
  EXPECT_GE(arquivos, 13);
}
