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

ResultadoLeitura Carrega(const std::string& conteudo, DadosAnoClimatico& dados) {
  PastaTemporaria pasta;
  fixture::Escreve(pasta.caminho() / "DadosClima.met", conteudo);
  return ler_dados_veltar(pasta.caminho() / "DadosClima.met", dados);
}

void EsperaFalha(const ResultadoLeitura& r) {
  EXPECT_TRUE(r.deu_erro);
  EXPECT_EQ(r.rotulos.localidade, "Ocorreu um erro nos dados escolhidos");
  EXPECT_EQ(r.rotulos.latitude, "");
  EXPECT_EQ(r.titulo, "Erro na leitura dos dados");
  EXPECT_EQ(r.mensagem,
            "Ocorreu um erro na hora da importação dos dados escolhidos. Pode ser que o arquivo escolhido não seja "
            "compatível com o Quorvant.");
}

}  // namespace

TEST(Leitor, LoadsTheFirstYearOfATwoYearFile) {
  DadosAnoClimatico dados;
  const ResultadoLeitura r = Carrega(Arquivo(2 * 8760), dados);
  ASSERT_FALSE(r.deu_erro);
  EXPECT_EQ(r.rotulos.localidade, "Porto Teste");
  EXPECT_EQ(r.rotulos.azimute, "-15");
  EXPECT_EQ(r.rotulos.inclinacao, "30");
  EXPECT_EQ(r.rotulos.latitude, "-30.05");
  EXPECT_EQ(r.rotulos.longitude, "51.17");
  EXPECT_EQ(dados.cab_num_anos, "Num_anos=2");
  EXPECT_EQ(dados.cab_inclinacao, "Inclinação=30");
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
  DadosAnoClimatico dados;
  ASSERT_FALSE(Carrega(ParaLatin1(t), dados).deu_erro);
  EXPECT_EQ(dados.serie_tiltdir[8759], 14.0f);
}

TEST(Leitor, AHeaderPositionThatIsNoPositionIsRefused) {
  // Every reader of the year needs the position as a number within range.
  const std::pair<const char*, const char*> casos[] = {
      {"Latitude=,Longitude=51", "a latitude do cabeçalho () não é um número entre -90 e 90"},
      {"Latitude=400,Longitude=51", "a latitude do cabeçalho (400) não é um número entre -90 e 90"},
      {"Latitude=-30,Longitude=1e308", "a longitude do cabeçalho (1e308) não é um número entre -180 e 180"}};
  for (const auto& [posicao, mensagem] : casos) {
    DadosAnoClimatico dados;
    const auto r = Carrega(Arquivo(8760, std::string("Num_anos=1,Nome=X,Azimute=0,Inclinação=45,") + posicao), dados);
    ASSERT_TRUE(r.deu_erro) << posicao;
    EXPECT_NE(r.detalhe.find(mensagem), std::string::npos) << r.detalhe;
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
    DadosAnoClimatico dados;
    EsperaFalha(Carrega(c.conteudo, dados));
  }
  DadosAnoClimatico dados;
  EsperaFalha(ler_dados_veltar("/nao/existe/DadosClima.met", dados));
}

TEST(Leitor, FailedLoadKeepsTheRecordsReadBefore) {
  DadosAnoClimatico dados;
  dados.serie_glo[8000] = -1;
  EXPECT_TRUE(Carrega(Arquivo(5000), dados).deu_erro);
  EXPECT_EQ(dados.serie_glo[4999], 4999 % 1000);
  EXPECT_EQ(dados.serie_glo[8000], -1);
}

TEST(Leitor, ReadsALaterYearOrEveryYear) {
  PastaTemporaria pasta;
  const auto arquivo = pasta.caminho() / "DadosClima.met";
  fixture::Escreve(arquivo, Arquivo(3 * 8760) + "\r\n");
  DadosAnoClimatico dados;
  int completos = -1;
  const ResultadoLeitura r = LeAnoClimatico(arquivo, 2, dados, &completos);
  ASSERT_FALSE(r.deu_erro);
  EXPECT_EQ(completos, 2);
  EXPECT_EQ(r.rotulos.localidade, "Porto Teste");
  EXPECT_EQ(dados.serie_ano[0], 2.0f);
  EXPECT_EQ(dados.serie_glo[0], 8760 % 1000);
  EXPECT_EQ(dados.serie_hora[8759], 8759.0f);

  // Past the last year: a failure that says how many years the file holds.
  EsperaFalha(LeAnoClimatico(arquivo, 4, dados, &completos));
  EXPECT_EQ(completos, 3);

  std::vector<DadosAnoClimatico> anos;
  ASSERT_FALSE(LeTodosOsAnos(arquivo, anos).deu_erro);
  ASSERT_EQ(anos.size(), 3u);
  EXPECT_EQ(anos[2].serie_ano[8759], 3.0f);
  EXPECT_EQ(anos[2].serie_glo[0], (2 * 8760) % 1000);
  EXPECT_EQ(anos[1].cab_nome, "Nome=Porto Teste");

  // A year cut short after the complete ones: every-year reading refuses it and leaves
  // what it was given; year 1 still reads, as the results window's loader ignores what follows.
  fixture::Escreve(arquivo, Arquivo(2 * 8760 + 10));
  EsperaFalha(LeTodosOsAnos(arquivo, anos));
  EXPECT_EQ(anos.size(), 3u);
  EXPECT_FALSE(LeAnoClimatico(arquivo, 2, dados).deu_erro);
  fixture::Escreve(arquivo, Arquivo(8759));
  EsperaFalha(LeTodosOsAnos(arquivo, anos));
}

// The check that keeps no year agrees with the every-year reading, detail included.
TEST(Leitor, CheckingEveryYearAgreesWithReadingThem) {
  PastaTemporaria pasta;
  const auto arquivo = pasta.caminho() / "DadosClima.met";
  std::string ruim = Arquivo(2 * 8760);
  ruim.replace(ruim.rfind("\r\n", ruim.size() - 3) + 2, 1, "x");  // a field of the last record
  for (const std::string& conteudo : {Arquivo(2 * 8760) + "\r\n", Arquivo(2 * 8760 + 10), Arquivo(8759), ruim}) {
    fixture::Escreve(arquivo, conteudo);
    std::vector<DadosAnoClimatico> anos;
    const ResultadoLeitura lidos = LeTodosOsAnos(arquivo, anos);
    const ResultadoLeitura verificado = VerificaTodosOsAnos(arquivo);
    EXPECT_EQ(verificado.deu_erro, lidos.deu_erro);
    EXPECT_EQ(verificado.detalhe, lidos.detalhe);
    EXPECT_EQ(verificado.rotulos.localidade, lidos.rotulos.localidade);
  }
}
