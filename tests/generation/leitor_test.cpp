#include <gtest/gtest.h>

#include "core/latin1.h"
#include "fixture_geracao.h"
#include "generation/leitor_ano_climatico.h"
#include "pasta_temporaria.h"

using namespace quorvant;

namespace {

const char* kCabecalho = "Num_anos=2,Nome=Porto Teste,Azimute=-15,Inclinação=30,Latitude=-30.05,Longitude=51.17";

// A climate-year file of `registros` records. The Hour column holds 99 (the loader
// replaces it by the index), GLO the record index modulo 1000, CosTz ".5" and Modif
// an exponent form.
std::string Arquivo(int registros, const std::string& cabecalho = kCabecalho) {
  std::string t = ParaLatin1(cabecalho) + "\r\n" +
                  "Year,Month,Day,Hour,ETRH,GLO,DIR,DIF,TiltRad,Modif,CosAng,CosTz,Temp*10,TiltDIR,TiltDIF,TiltAlb\r\n";
  for (int i = 0; i < registros; ++i) {
    t += std::to_string(1 + i / 8760) + ",1,1,99,10," + std::to_string(i % 1000) + ",3,4,5,1.5E-05,0.25,.5,-12,6,7,8\r\n";
  }
  return t;
}

Resultado<DadosAnoClimatico> Carrega(const std::string& conteudo) {
  PastaTemporaria pasta;
  fixture::Escreve(pasta.caminho() / "DadosClima.met", conteudo);
  return ler_dados_veltar(pasta.caminho() / "DadosClima.met");
}

// A failure carries no year, and its message opens with the loader's own line.
template <class T>
void EsperaFalha(const Resultado<T>& r) {
  EXPECT_FALSE(r);
  EXPECT_EQ(r.erro().rfind("Ocorreu um erro na hora da importação dos dados escolhidos. Pode ser que o arquivo "
                           "escolhido não seja compatível com o Quorvant.",
                           0),
            0u)
      << r.erro();
}

}  // namespace

TEST(Leitor, LoadsTheFirstYearOfATwoYearFile) {
  const auto r = Carrega(Arquivo(2 * 8760));
  ASSERT_TRUE(r) << r.erro();
  const DadosAnoClimatico& dados = *r;
  const CabecalhoAno& c = dados.cabecalho;
  EXPECT_EQ(c.nome, "Porto Teste");
  EXPECT_EQ(c.superficie.azimuteGraus, -15);
  EXPECT_EQ(c.superficie.inclinacaoGraus, 30);
  EXPECT_EQ(c.latitudeGraus, -30.05);
  EXPECT_EQ(c.longitudeGraus, 51.17);
  EXPECT_EQ(c.anos, 2);
  EXPECT_EQ(c.origem.tipo, OrigemAno::Tipo::Arquivo);
  for (int i : {0, 1, 4321, 8759}) {
    EXPECT_EQ(dados.serie_hora[i], i);
    EXPECT_EQ(dados.serie_ano[i], 1.0f);
    EXPECT_EQ(dados.serie_glo[i], i % 1000);
  }
  EXPECT_EQ(dados.serie_modif[7], 1.5e-5f);
  EXPECT_EQ(dados.serie_costz[7], 0.5);
  EXPECT_EQ(dados.serie_temp10[7], -12.0f);
  EXPECT_EQ(dados.serie_tiltalb[7], 8.0f);
}

TEST(Leitor, FieldsRunAcrossLineEnds) {
  // A line end separates fields like a comma: 8 fields per line still make records
  // (values within the ranges of their columns).
  std::string t = std::string(kCabecalho) + "\r\ncolunas\r\n";
  for (int i = 0; i < 8760; ++i) t += "1,2,3,4,5,6,7,8\r\n9,0.5,0.25,0.75,13,14,15,16\r\n";
  const auto dados = Carrega(ParaLatin1(t));
  ASSERT_TRUE(dados) << dados.erro();
  EXPECT_EQ(dados->serie_tiltdir[8759], 14.0f);
}

TEST(Leitor, AHeaderNumberThatIsNoNumberInRangeIsRefused) {
  // Every reader of the year takes the header as numbers within their ranges.
  const std::pair<const char*, const char*> casos[] = {
      {"Num_anos=1,Nome=X,Azimute=0,Inclinação=45,Latitude=,Longitude=51",
       "a latitude do cabeçalho () não é um número entre -90 e 90"},
      {"Num_anos=1,Nome=X,Azimute=0,Inclinação=45,Latitude=400,Longitude=51",
       "a latitude do cabeçalho (400) não é um número entre -90 e 90"},
      {"Num_anos=1,Nome=X,Azimute=0,Inclinação=45,Latitude=-30,Longitude=1e308",
       "a longitude do cabeçalho (1e308) não é um número entre -180 e 180"},
      {"Num_anos=1,Nome=X,Azimute=sul,Inclinação=45,Latitude=-30,Longitude=51",
       "o azimute do cabeçalho (sul) não é um número entre -360 e 360"},
      {"Num_anos=1,Nome=X,Azimute=0,Inclinação=,Latitude=-30,Longitude=51",
       "a inclinação do cabeçalho () não é um número entre -180 e 180"},
      {"Num_anos=1.5,Nome=X,Azimute=0,Inclinação=45,Latitude=-30,Longitude=51",
       "o número de anos do cabeçalho (1.5) não é um número inteiro a partir de 1"},
  };
  for (const auto& [cabecalho, mensagem] : casos) {
    const auto r = Carrega(Arquivo(8760, cabecalho));
    ASSERT_FALSE(r) << cabecalho;
    EXPECT_NE(r.erro().find(mensagem), std::string::npos) << r.erro();
  }
}

// A re-oriented year's header carries the tilt signed by the latitude; the typed header
// keeps it as typed, and writing it back gives the same line.
TEST(Leitor, TheHeaderReadsBackAsItWasWritten) {
  for (const char* linha : {"Num_anos=1,Nome=Porto Teste,Azimute=-15,Inclinação=-30,Latitude=-30.05,Longitude=51.17",
                            "Num_anos=3,Nome=Natal,Azimute=0,Inclinação=6,Latitude=5.8,Longitude=35.2",
                            "Num_anos=1,Nome=Quito,Azimute=180,Inclinação=0,Latitude=0,Longitude=78.5"}) {
    const auto r = Carrega(Arquivo(8760, linha));
    ASSERT_TRUE(r) << r.erro();
    EXPECT_GE(r->cabecalho.superficie.inclinacaoGraus, 0) << linha;
    EXPECT_EQ(LinhaCabecalho(r->cabecalho, SinalInclinacao::DaLatitude), linha);
  }
}

TEST(Leitor, FailureCases) {
  struct Caso {
    const char* nome;
    std::string conteudo;
  } casos[] = {
      {"vazio", ""},
      {"só cabeçalho", Arquivo(0)},
      {"registros a menos", Arquivo(8759)},
      {"último registro incompleto", Arquivo(8760).substr(0, Arquivo(8760).size() - 4)},
      {"número inválido", [] {
         std::string t = Arquivo(8760);
         t.replace(t.find("0.25"), 4, "abcd");
         return t;
       }()},
      {"latitude mais curta que a chave", Arquivo(8760, "Num_anos=1,Nome=X,Azimute=0,Inclinação=45,Lat=1,Longitude=51")},
      // A comma in the name shifts the fields: the longitude gets "Latitude=-30" ... and
      // the column line becomes data.
      {"vírgula no nome", Arquivo(8760, "Num_anos=1,Nome=Sao Jose, SC,Azimute=0,Inclinação=45,Latitude=-27,Longitude=48")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
      EsperaFalha(Carrega(c.conteudo));
  }
  EsperaFalha(ler_dados_veltar("/nao/existe/DadosClima.met"));
}

TEST(Leitor, ReadsALaterYearOrEveryYear) {
  PastaTemporaria pasta;
  const auto arquivo = pasta.caminho() / "DadosClima.met";
  fixture::Escreve(arquivo, Arquivo(3 * 8760) + "\r\n");
  int completos = -1;
  const auto r = LeAnoClimatico(arquivo, 2, &completos);
  ASSERT_TRUE(r) << r.erro();
  EXPECT_EQ(completos, 2);
  EXPECT_EQ(r->cabecalho.nome, "Porto Teste");
  EXPECT_EQ(r->serie_ano[0], 2.0f);
  EXPECT_EQ(r->serie_glo[0], 8760 % 1000);
  EXPECT_EQ(r->serie_hora[8759], 8759.0f);

  // Past the last year: a failure that says how many years the file holds.
  EsperaFalha(LeAnoClimatico(arquivo, 4, &completos));
  EXPECT_EQ(completos, 3);

  const auto anos = LeTodosOsAnos(arquivo);
  ASSERT_TRUE(anos) << anos.erro();
  ASSERT_EQ(anos->size(), 3u);
  EXPECT_EQ((*anos)[2].serie_ano[8759], 3.0f);
  EXPECT_EQ((*anos)[2].serie_glo[0], (2 * 8760) % 1000);
  EXPECT_EQ((*anos)[1].cabecalho.nome, "Porto Teste");

  // A year cut short after the complete ones: every-year reading refuses it; year 1
  // still reads, as the results window's loader ignores what follows.
  fixture::Escreve(arquivo, Arquivo(2 * 8760 + 10));
  EsperaFalha(LeTodosOsAnos(arquivo));
  EXPECT_TRUE(LeAnoClimatico(arquivo, 2));
  fixture::Escreve(arquivo, Arquivo(8759));
  EsperaFalha(LeTodosOsAnos(arquivo));
}

// The check that keeps no year agrees with the every-year reading, detail included.
TEST(Leitor, CheckingEveryYearAgreesWithReadingThem) {
  PastaTemporaria pasta;
  const auto arquivo = pasta.caminho() / "DadosClima.met";
  std::string ruim = Arquivo(2 * 8760);
  ruim.replace(ruim.rfind("\r\n", ruim.size() - 3) + 2, 1, "x");  // a field of the last record
  for (const std::string& conteudo : {Arquivo(2 * 8760) + "\r\n", Arquivo(2 * 8760 + 10), Arquivo(8759), ruim}) {
    fixture::Escreve(arquivo, conteudo);
    const auto lidos = LeTodosOsAnos(arquivo);
    const Status verificado = VerificaTodosOsAnos(arquivo);
    ASSERT_EQ(static_cast<bool>(verificado), static_cast<bool>(lidos));
    if (!lidos) {
      EXPECT_EQ(verificado.erro(), lidos.erro());
    }
  }
}
