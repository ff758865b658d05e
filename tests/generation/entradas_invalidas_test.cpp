// Bad input on the command line and in the files the commands read: each case ends with
// a message naming the file or the option and the rule, the documented exit status, and
// nothing written.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <sstream>

#include "cli/argumentos.h"
#include "cli/comandos.h"
#include "core/arquivo_atomico.h"
#include "executa_cli.h"
#include "fixture_geracao.h"
#include "pasta_temporaria.h"

using namespace quorvant;
using namespace quorvant::cli;
namespace fs = std::filesystem;

using quorvant::teste::Executa;
using quorvant::teste::Saida;

namespace {

// Monthly inputs from January to December; each month keeps tmin <= tmed <= tmax and radiation
// within 0 to 10, which the tests below show are the rules for manual entry.
const char* kRad = "6.5,6,5,4,3,2.5,2.8,3.5,4.2,5.5,6.3,6.8";
const char* kTMax = "30,30,28,25,22,19,19,20,22,25,27,29";
const char* kTMed = "24,24,22,19,16,13,13,14,16,19,21,23";
const char* kTMin = "19,19,17,14,11,8,8,9,11,14,16,18";

// Builds a "gerar" call with a fixed site and seed 5; a test passes one replacement list to make a
// single input invalid and keeps the defaults for the rest.
Args Gerar(const fs::path& home, const char* rad = kRad, const char* tmax = kTMax, const char* tmed = kTMed,
           const char* tmin = kTMin) {
  return {"gerar", "--home", home.string(), "--latitude", "-30.05", "--longitude", "51.17", "--radiacao", rad,
          "--tmax", tmax, "--tmed", tmed, "--tmin", tmin, "--semente", "5"};
}

// Error texts are matched by substring, so a message may carry more context around the expected
// part.
bool Contem(const std::string& texto, const std::string& parte) { return texto.find(parte) != std::string::npos; }

// A program folder with a generated year.
class ComAno : public ::testing::Test {
 protected:
  // Every ComAno test starts from a valid folder with one generated year. The ASSERT stops the
  // test if that generation fails.
  void SetUp() override {
    fixture::PreparaPasta(home.caminho());
    const Saida s = Executa(Gerar(home.caminho()));
    ASSERT_EQ(s.codigo, kSaidaOk) << s.err;
    // The bytes of the generated year let each test prove that a failing command left the default
    // year untouched.
    original = fixture::Le(met());
  }
  fs::path met() const { return home.caminho() / "Projeto" / "DadosClima" / "DadosClima.met"; }
  std::string h() const { return home.caminho().string(); }

  // A copy of the year with field `campo` (0-based) of record `registro` replaced.
  fs::path AnoCom(size_t registro, size_t campo, const std::string& valor) {
    // Records start at line index 2, after the two lines before the data, so record 0 is the
    // file's third line.
    auto linhas = fixture::Linhas(original);
    // at() throws when the record or field does not exist, which fails the test rather than
    // writing a shorter file.
    auto campos = fixture::Campos(linhas.at(2 + registro));
    campos.at(campo) = valor;
    std::string linha;
    // The fields are joined with commas between them and none after the last one.
    for (size_t i = 0; i < campos.size(); ++i) linha += (i ? "," : "") + campos[i];
    linhas[2 + registro] = linha;
    std::string texto;
    // Every line, the last one included, ends in CR LF again, the separator that Linhas removed.
    for (const auto& l : linhas) texto += l + "\r\n";
    // The name carries both indices, so each case gets its own file; for example, record 100 and
    // field 5 give ano_100_5.met.
    const fs::path p = home.caminho() / ("ano_" + std::to_string(registro) + "_" + std::to_string(campo) + ".met");
    fixture::Escreve(p, texto);
    return p;
  }

  PastaTemporaria home;
  std::string original;
};

}  // namespace

// A directory standing where each command expects a file must give kSaidaFalha and a message
// naming it as a folder, both for a file given with --arquivo and for the program folder's own
// data files.
TEST_F(ComAno, AFolderWhereAFileIsExpectedIsNamedNotThrown) {
  // The directory takes the name of a climate year, so any check that only looks for the path's
  // existence would accept it.
  fs::create_directories(home.caminho() / "pasta.met");
  const Saida e = Executa({"exportar", "--home", h(), "--arquivo", (home.caminho() / "pasta.met").string(), "--horaria",
                           h() + "/h.csv", "--diaria", h() + "/d.csv"});
  EXPECT_EQ(e.codigo, kSaidaFalha);
  EXPECT_TRUE(Contem(e.err, "pasta.met é uma pasta")) << e.err;
  // If h.csv is absent, the export stopped before writing anything.
  EXPECT_FALSE(fs::exists(home.caminho() / "h.csv"));

  // The matrix library is removed before a directory takes its name, because create_directories
  // does nothing when a file is already there.
  fs::remove(home.caminho() / "dados" / "matmark1.dat");
  fs::create_directories(home.caminho() / "dados" / "matmark1.dat");
  const Saida g = Executa(Gerar(home.caminho()));
  EXPECT_EQ(g.codigo, kSaidaFalha);
  EXPECT_TRUE(Contem(g.err, "matmark1.dat é uma pasta")) << g.err;
  // The failed generation must leave the year generated in SetUp byte for byte as it was.
  EXPECT_EQ(fixture::Le(met()), original);

  // estados.dat is read by the estacoes command, so a different reader meets the same folder
  // check.
  fs::create_directories(home.caminho() / "dados" / "estados.dat");
  const Saida s = Executa({"estacoes", "--home", h(), "--estado", "23"});
  EXPECT_EQ(s.codigo, kSaidaFalha);
  EXPECT_TRUE(Contem(s.err, "estados.dat é uma pasta")) << s.err;
}

TEST_F(ComAno, AFileLargerThanAnyValidOneIsRefusedUnread) {
  // A device without end, and a sparse file far beyond twenty years of records.
  const fs::path grande = home.caminho() / "grande.met";
  { std::ofstream(grande) << "x"; }
  // Sets the length to 2^32 = 4294967296 bytes without writing them, which is far more than any
  // valid year, so only the size check can reject it in time.
  fs::resize_file(grande, std::uintmax_t{1} << 32);
  for (const std::string& arquivo : {grande.string()}) {
    const Saida s = Executa({"reorientar", "--home", h(), "--arquivo", arquivo, "--inclinacao", "10", "--azimute", "0"});
    EXPECT_EQ(s.codigo, kSaidaFalha) << arquivo;
    EXPECT_TRUE(Contem(s.err, "é grande demais: um ano climático tem no máximo")) << s.err;
  }
  // Here reorientar is given another file, so the default year must stay as it was.
  EXPECT_EQ(fixture::Le(met()), original);
}

// Field indices are 0-based, and the messages count records from 1: record 100 is reported as
// "registro 101".
TEST_F(ComAno, ValuesOutOfRangeInAClimateYearAreRefused) {
  struct Caso {
    size_t registro, campo;
    const char* valor;
    const char* mensagem;
  };
  // The values cover overflow (1e308, and 1e39, which is beyond float range), NaN, month 13, a
  // cosine above 1 and a negative tilt.
  const Caso casos[] = {
      {100, 5, "1e308", "registro 101, campo GLO"},
      {0, 0, "1e39", "registro 1, campo Year"},
      {7, 12, "1e39", "registro 8, campo Temp*10"},
      {12, 12, "nan", "registro 13, campo Temp*10"},
      {3, 1, "13", "registro 4, campo Month"},
      {9, 10, "1.5", "registro 10, campo CosAng"},
      {20, 8, "-4", "registro 21, campo TiltRad"},
  };
  // Every bad year goes through two different readers, exportar and reorientar, and both must
  // reject it.
  for (const Caso& c : casos) {
    const fs::path ano = AnoCom(c.registro, c.campo, c.valor);
    const Saida e = Executa({"exportar", "--home", h(), "--arquivo", ano.string(), "--horaria", h() + "/h.csv",
                             "--diaria", h() + "/d.csv"});
    EXPECT_EQ(e.codigo, kSaidaFalha) << c.valor;
    EXPECT_TRUE(Contem(e.err, c.mensagem)) << e.err;
    EXPECT_FALSE(fs::exists(home.caminho() / "h.csv"));
    const Saida r = Executa({"reorientar", "--home", h(), "--arquivo", ano.string(), "--inclinacao", "10",
                             "--azimute", "0"});
    EXPECT_EQ(r.codigo, kSaidaFalha) << c.valor;
    EXPECT_EQ(fixture::Le(met()), original);
  }
}

TEST_F(ComAno, AHeaderLatitudeThatIsNoLatitudeIsRefusedByEveryCommand) {
  // The values cover overflow, values above 90 and below -90, text that is not a number, and
  // infinity.
  for (const char* latitude : {"1e308", "400", "95", "-90.5", "abc", "inf"}) {
    std::string texto = original;
    // Adding 9, the length of "Latitude=", puts inicio on the value; the value ends at the next
    // comma, because Longitude follows it in the header.
    const size_t inicio = texto.find("Latitude=") + 9;
    texto.replace(inicio, texto.find(',', inicio) - inicio, latitude);
    const fs::path ano = home.caminho() / "latitude.met";
    fixture::Escreve(ano, texto);
    const Args comandos[] = {
        {"reorientar", "--home", h(), "--arquivo", ano.string(), "--inclinacao", "20", "--azimute", "0"},
        {"exportar", "--home", h(), "--arquivo", ano.string(), "--horaria", h() + "/h.csv", "--diaria", h() + "/d.csv"},
        {"avaliar", "--home", h(), "--arquivo", ano.string()},
        {"converter", "--home", h(), "--arquivo", ano.string(), "--formato", "epw", "--saida", h() + "/a.epw"}};
    for (const Args& args : comandos) {
      const Saida r = Executa(args);
      EXPECT_EQ(r.codigo, kSaidaFalha) << args[0] << " " << latitude;
      // The message repeats the latitude exactly as it was typed, inside the parentheses.
      EXPECT_TRUE(Contem(r.err, std::string("latitude do cabeçalho (") + latitude + ")")) << r.err;
    }
    EXPECT_EQ(fixture::Le(met()), original);
    EXPECT_FALSE(fs::exists(home.caminho() / "h.csv"));
  }
}

// Each reader must reject a FIFO and a character device at once, by the kind of file and before
// reading it.
TEST_F(ComAno, AFifoOrADeviceWhereAFileIsReadIsRefusedAtOnce) {
  // Opened plainly, a FIFO without a writer blocks the command for ever.
  const fs::path fifo = home.caminho() / "fifo.met";
  // Creates a FIFO with mode 0600. No writer ever opens it.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const Args comandos[] = {
      {"reorientar", "--home", h(), "--arquivo", fifo.string(), "--inclinacao", "20", "--azimute", "0"},
      {"exportar", "--home", h(), "--arquivo", fifo.string(), "--horaria", h() + "/h.csv", "--diaria", h() + "/d.csv"},
      {"avaliar", "--home", h(), "--arquivo", fifo.string()},
      {"converter", "--home", h(), "--arquivo", fifo.string(), "--formato", "epw", "--saida", h() + "/a.epw"},
      {"reorientar", "--home", h(), "--arquivo", "/dev/zero", "--inclinacao", "20", "--azimute", "0"}};
  for (const Args& args : comandos) {
    const Saida r = Executa(args);
    EXPECT_EQ(r.codigo, kSaidaFalha) << args[0];
    EXPECT_TRUE(Contem(r.err, "não é um arquivo comum")) << args[0] << ": " << r.err;
  }
  EXPECT_EQ(fixture::Le(met()), original);
  // The program folder's own files.
  for (const char* arquivo : {"VELTAR.ini", "dados/matmark1.dat"}) {
    const fs::path p = home.caminho() / arquivo;
    const std::string guardado = fixture::Le(p);
    // mkfifo fails when the path already exists, so the file is removed first.
    fs::remove(p);
    ASSERT_EQ(mkfifo(p.c_str(), 0600), 0);
    const Saida r = Executa(Gerar(home.caminho()));
    EXPECT_EQ(r.codigo, kSaidaFalha) << arquivo;
    EXPECT_TRUE(Contem(r.err, "não é um arquivo comum")) << arquivo << ": " << r.err;
    fs::remove(p);
    // The saved content is put back, so the next iteration and the final check start from a valid
    // folder.
    fixture::Escreve(p, guardado);
  }
  EXPECT_EQ(fixture::Le(met()), original);
}

TEST_F(ComAno, AnOutputThatIsAnInputIsRefused) {
  // The default input, by its own name and through a hard link.
  fs::create_hard_link(met(), home.caminho() / "ligado.met");
  // Without --arquivo, exportar reads the default year, so writing --horaria over it or over its
  // link must be refused.
  for (const std::string& saida : {met().string(), h() + "/ligado.met"}) {
    const Saida r = Executa({"exportar", "--home", h(), "--horaria", saida, "--diaria", h() + "/d.csv"});
    EXPECT_EQ(r.codigo, kSaidaFalha) << saida;
    EXPECT_TRUE(Contem(r.err, "é o próprio arquivo de entrada")) << r.err;
  }
  EXPECT_EQ(fixture::Le(met()), original);
  const std::string epw = h() + "/ano.epw";
  // Converts the default year into an EPW file, which then serves as the input of a conversion
  // onto itself.
  const Saida convertido = Executa({"converter", "--home", h(), "--formato", "epw", "--saida", epw, "--fuso", "-3"});
  ASSERT_EQ(convertido.codigo, kSaidaOk) << convertido.err;
  const std::string antes = fixture::Le(epw);
  const Saida r =
      Executa({"converter", "--home", h(), "--arquivo", epw, "--formato", "epw", "--saida", epw, "--fuso", "-3"});
  EXPECT_EQ(r.codigo, kSaidaFalha);
  EXPECT_TRUE(Contem(r.err, "é o próprio arquivo de entrada")) << r.err;
  // The refused conversion must leave the EPW byte for byte as it was.
  EXPECT_EQ(fixture::Le(epw), antes);
  // A copy of the year over itself (the results window's Salvar).
  EXPECT_FALSE(CopiaArquivoAtomico(met(), home.caminho() / "ligado.met"));
  EXPECT_EQ(fixture::Le(met()), original);
}

TEST_F(ComAno, AReorientedYearAlwaysLoadsAgain) {
  // The steepest surface turned away from the sun: the beam at sunrise is the largest.
  for (const char* azimute : {"90", "-90", "180"}) {
    // Each azimuth is applied to the folder's default year, and exportar then reads back the
    // result that reorientar wrote.
    const Saida r = Executa({"reorientar", "--home", h(), "--inclinacao", "90", "--azimute", azimute, "--albedo", "100"});
    ASSERT_EQ(r.codigo, kSaidaOk) << r.err;
    const Saida e = Executa({"exportar", "--home", h(), "--horaria", h() + "/h.csv", "--diaria", h() + "/d.csv"});
    // EXPECT rather than ASSERT lets a failure for one azimuth still try the others.
    EXPECT_EQ(e.codigo, kSaidaOk) << azimute << ": " << e.err;
  }
}

TEST(EntradasInvalidas, MarkovMatricesOutOfRangeAreRefused) {
  // The first class's KtMax, KtMin, and the first row's first probability.
  struct Caso {
    // The index of a value counted across commas and line ends from the start of the text: 0 is
    // the first class's KtMax, 1 its KtMin and 2 the first probability.
    size_t posicao;
    const char* valor;
  };
  // For class 1, TextoMatrizes gives KtMax = min(0.85, 0.15 + 0.25) = 0.400 and KtMin = 0.03, so
  // KtMin 0.9 lies above KtMax. The values -0.2, 1.5 and NaN are not probabilities.
  const Caso casos[] = {{0, "1e30"}, {1, "0.9"}, {2, "-0.2"}, {2, "1.5"}, {2, "nan"}};
  for (const Caso& c : casos) {
    // Each case gets a fresh folder, so only one value is wrong at a time.
    PastaTemporaria home;
    fixture::PreparaPasta(home.caminho());
    std::string texto = fixture::TextoMatrizes();
    // Replace the value at `posicao` of the first block.
    size_t inicio = 0;
    // Each step moves past the next comma or CR. For position 2: past the comma after KtMax, then
    // past the CR after KtMin, which leaves inicio on the LF.
    for (size_t k = 0; k < c.posicao; ++k) inicio = texto.find_first_of(",\r", inicio) + 1;
    // Skips the LF that follows the CR, so inicio lands on the first probability.
    if (texto[inicio] == '\n') ++inicio;
    const size_t fim = texto.find_first_of(",\r", inicio);
    texto.replace(inicio, fim - inicio, c.valor);
    fixture::Escreve(home.caminho() / "dados" / "matmark1.dat", texto);
    const Saida s = Executa(Gerar(home.caminho()));
    EXPECT_EQ(s.codigo, kSaidaFalha) << c.valor;
    EXPECT_TRUE(Contem(s.err, "matmark1.dat")) << s.err;
    // A refused library must leave no year file at all.
    EXPECT_FALSE(fs::exists(home.caminho() / "Projeto" / "DadosClima" / "DadosClima.met")) << c.valor;
  }
}

TEST(EntradasInvalidas, MonthlyValuesFollowTheManualEntryRule) {
  PastaTemporaria home;
  fixture::PreparaPasta(home.caminho());
  const std::string muito = "1e30,1e30,1e30,1e30,1e30,1e30,1e30,1e30,1e30,1e30,1e30,1e30";
  const std::string frio = "-90,-90,-90,-90,-90,-90,-90,-90,-90,-90,-90,-90";
  struct Caso {
    Args args;
    const char* mensagem;
  };
  // The messages show the value as the program prints it, so 1e30 appears as "1e+30".
  const Caso casos[] = {
      {Gerar(home.caminho(), muito.c_str()), "Radiação de janeiro: 1e+30 fora da faixa de 0 a 10"},
      {Gerar(home.caminho(), "6.5,6,5,4,3,2.5,2.8,3.5,4.2,5.5,6.3,15"), "Radiação de dezembro: 15 fora da faixa de 0 a 10"},
      {Gerar(home.caminho(), kRad, "65,30,28,25,22,19,19,20,22,25,27,29"),
       "Temperatura máxima de janeiro: 65 fora da faixa de -50 a 60"},
      {Gerar(home.caminho(), kRad, frio.c_str(), frio.c_str(), frio.c_str()),
       "Temperatura mínima de janeiro: -90 fora da faixa de -50 a 60"},
      // January asked as 19 / 30: the minimum above the mean and the maximum.
      {Gerar(home.caminho(), kRad, "19,30,28,25,22,19,19,20,22,25,27,29", kTMed, "30,19,17,14,11,8,8,9,11,14,16,18"),
       "janeiro: a temperatura mínima (30) é maior que a média (24)"},
      {Gerar(home.caminho(), kRad, "30,30,28,25,22,19,19,20,22,25,27,20", kTMed, kTMin),
       "dezembro: a temperatura média (23) é maior que a máxima (20)"},
  };
  for (const Caso& c : casos) {
    const Saida s = Executa(c.args);
    // Invalid typed values give kSaidaUso, the status for bad arguments. Invalid file content
    // above gives kSaidaFalha instead.
    EXPECT_EQ(s.codigo, kSaidaUso) << c.mensagem;
    EXPECT_TRUE(Contem(s.err, "Valor Inválido.")) << s.err;
    EXPECT_TRUE(Contem(s.err, c.mensagem)) << s.err;
  }
  // Not even the Projeto folder is created when an argument is refused.
  EXPECT_FALSE(fs::exists(home.caminho() / "Projeto"));

  // inclinada runs without --home and must print nothing on standard output when the radiation is
  // out of range.
  const Saida i = Executa({"inclinada", "--latitude", "-23.5", "--radiacao",
                           "1e308,5.6,5,4.4,3.8,3.5,3.7,4.4,4.6,5.1,5.6,5.9"});
  EXPECT_EQ(i.codigo, kSaidaUso);
  EXPECT_TRUE(Contem(i.err, "Radiação de janeiro: 1e+308 fora da faixa de 0 a 10")) << i.err;
  EXPECT_EQ(i.out, "");
}

TEST(EntradasInvalidas, TooManyExtraSurfacesAreRefused) {
  PastaTemporaria home;
  // The first line declares 101 surfaces, and 101 lines "30,0" follow it, one more than the limit
  // of 100 in the message.
  std::string veltar = "101\r\n";
  for (int k = 0; k < 101; ++k) veltar += "30,0\r\n";
  fixture::PreparaPasta(home.caminho(), veltar);
  const Saida s = Executa(Gerar(home.caminho()));
  EXPECT_EQ(s.codigo, kSaidaFalha);
  EXPECT_TRUE(Contem(s.err, "VELTAR.ini lista 101 superfícies extras; o máximo é 100")) << s.err;
  EXPECT_FALSE(fs::exists(home.caminho() / "Projeto" / "DadosClima" / "DadosClima.met"));
}

TEST(EntradasInvalidas, AnInvalidNameKeepsEveryValidCharacter) {
  PastaTemporaria home;
  fixture::PreparaPasta(home.caminho());
  Args a = Gerar(home.caminho());
  // The name holds invalid bytes, a valid two-byte sequence and a sequence cut off at the end.
  a.insert(a.end(), {"--nome", "\xff\xfe\x80latin \xc3\xa7\xe2\x82"});
  const Saida s = Executa(a);
  ASSERT_EQ(s.codigo, kSaidaOk) << s.err;
  const std::string cabecalho =
      fixture::Linhas(fixture::Le(home.caminho() / "Projeto" / "DadosClima" / "DadosClima.met")).at(0);
  // In the expected header each invalid byte becomes '?' and the valid two-byte sequence becomes
  // the single byte \xe7, so "latin " and that character survive.
  EXPECT_TRUE(Contem(cabecalho, ",Nome=???latin \xe7??,")) << cabecalho;
}

TEST_F(ComAno, ASecondRunIntoTheSameFolderIsToldToWait) {
  const fs::path trava = home.caminho() / ".quorvant.trava";
  // Takes an exclusive, non-blocking flock on the folder's lock file, so the program finds the
  // folder busy while both commands run.
  const int fd = ::open(trava.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  const Saida g = Executa(Gerar(home.caminho()));
  const Saida r = Executa({"reorientar", "--home", h(), "--inclinacao", "10", "--azimute", "0"});
  ::close(fd);
  for (const Saida& s : {g, r}) {
    EXPECT_EQ(s.codigo, kSaidaFalha);
    EXPECT_TRUE(Contem(s.err, "Outra geração ou reorientação está em andamento")) << s.err;
  }
  EXPECT_EQ(fixture::Le(met()), original);
  // Once the lock is released, generation succeeds again, so the failures came from the lock
  // alone.
  EXPECT_EQ(Executa(Gerar(home.caminho())).codigo, kSaidaOk);
}

TEST_F(ComAno, APairOfExportsIsReplacedWhole) {
  const fs::path horaria = home.caminho() / "h.csv";
  fixture::Escreve(horaria, "antigo");
  // A directory named d.csv makes the daily output impossible. The hourly file must then keep
  // "antigo", because the pair is replaced together or not at all.
  fs::create_directories(home.caminho() / "d.csv");
  Saida s = Executa({"exportar", "--home", h(), "--horaria", horaria.string(), "--diaria", h() + "/d.csv"});
  EXPECT_EQ(s.codigo, kSaidaFalha);
  EXPECT_TRUE(Contem(s.err, "d.csv não é um arquivo comum")) << s.err;
  EXPECT_EQ(fixture::Le(horaria), "antigo");

  // The same file for both, also through another spelling of the path.
  s = Executa({"exportar", "--home", h(), "--horaria", horaria.string(), "--diaria", h() + "/./h.csv"});
  EXPECT_EQ(s.codigo, kSaidaUso);
  EXPECT_TRUE(Contem(s.err, "--horaria e --diaria")) << s.err;
  EXPECT_EQ(fixture::Le(horaria), "antigo");
}

TEST(EntradasInvalidas, AStationIsFoundWhateverTheLetterCase) {
  PastaTemporaria home;
  // Copies the program folder from the source tree, which holds the station data, into the
  // temporary home.
  fs::copy(fs::path(QUORVANT_SOURCE_DIR) / "programa", home.caminho(), fs::copy_options::recursive);
  // The typed names are lower case, one of them with spaces around it. The header must hold the
  // station's own upper-case spelling.
  const std::pair<const char*, const char*> casos[] = {{"porto alegre", ",Nome=PORTO ALEGRE,"},
                                                       {" bento gon\xc3\xa7\x61lves ", ",Nome=BENTO GON\xc7\x41LVES,"}};
  for (const auto& [digitado, cabecalho] : casos) {
    const Saida s = Executa({"gerar", "--home", home.caminho().string(), "--estacao", digitado, "--semente", "3"});
    ASSERT_EQ(s.codigo, kSaidaOk) << s.err;
    EXPECT_TRUE(Contem(fixture::Le(home.caminho() / "Projeto" / "DadosClima" / "DadosClima.met"), cabecalho)) << digitado;
  }
}
