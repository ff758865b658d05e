// quorvant-cli estacoes: the stations of the database, optionally only those inside the
// picture of one state.
#include <string>

#include "cli/argumentos.h"
#include "cli/comandos.h"
#include "core/pasta_programa.h"
#include "sites/dados_locais.h"
#include "sites/estados.h"
#include "sites/matrizes.h"
#include "sites/selecao_mapa.h"

namespace quorvant::cli {

namespace {

// Prints the usage text, which documents the exact line format written by ComandoEstacoes.
void AjudaEstacoes(std::ostream& out) {
  out << "Uso: quorvant-cli estacoes [--home PASTA] [--estado N]\n\n"
         "Lista as estações do banco de dados (dados/pvdata2.db), na ordem do banco, uma por linha:\n\n"
         "    NOME,LATITUDE,LONGITUDE,SITUAÇÃO\n\n"
         "  NOME       nome da estação; entre aspas duplas quando contém vírgula, aspas ou espaços\n"
         "             nas pontas (aspas internas dobradas)\n"
         "  LATITUDE   graus com duas casas e ponto decimal, negativa ao sul do equador\n"
         "  LONGITUDE  graus com duas casas e ponto decimal, positiva a oeste de Greenwich\n"
         "  SITUAÇÃO   \"completa\" quando os 60 valores mensais existem, senão \"incompleta\"\n\n"
         "Opções:\n"
         "  --home PASTA  pasta do programa (padrão: QUORVANT_HOME ou a pasta do executável)\n"
         "  --estado N    só as estações dentro da figura do estado N (1 a 26) de dados/estados.dat\n"
         "  --help        mostra esta ajuda\n";
}

// Hundredths of a degree as degrees with two decimals ("-30.03").
std::string Graus(int centesimos) {
  // The sign is written apart from the digits so that small negatives keep it: -5 gives "-0.05",
  // and -3003 gives "-30.03".
  std::string sinal = centesimos < 0 ? "-" : "";
  int a = centesimos < 0 ? -centesimos : centesimos;
  // The remainder is padded to two digits, so 7 hundredths gives ".07".
  std::string frac = std::to_string(a % 100);
  if (frac.size() < 2) frac = "0" + frac;
  return sinal + std::to_string(a / 100) + "." + frac;
}

// Quotes a name only when it holds a comma, a double quote, CR or LF, or starts or ends with a
// space; inside the quotes each double quote is doubled, so A"B becomes "A""B".
std::string CampoNome(const std::string& nome) {
  bool aspas = nome.find_first_of(",\"\r\n") != std::string::npos ||
               (!nome.empty() && (nome.front() == ' ' || nome.back() == ' '));
  if (!aspas) return nome;
  std::string r = "\"";
  for (char c : nome) {
    if (c == '"') r += '"';
    r += c;
  }
  return r + "\"";
}

}  // namespace

// Lists the stations in database order, one CSV line each, optionally filtered to those inside one
// state's figure; the states file is read only when the filter is used.
int ComandoEstacoes(const Args& args, std::ostream& out, std::ostream& err) {
  auto a = Argumentos::Interpreta(args, {"--home", "--estado"});
  if (!a) {
    err << a.erro() << " (use --help)\n";
    return kSaidaUso;
  }
  if (a->Tem("--help")) {
    AjudaEstacoes(out);
    return kSaidaOk;
  }
  int estado = 0;
  if (auto texto = a->Valor("--estado")) {
    auto n = InteiroUnico(*texto, "--estado");
    // A value that is not a whole number gets the same message as one out of range.
    if (!n || *n < 1 || *n > Estados::kNumEstados) {
      err << "--estado deve ser um número inteiro de 1 a 26: " << *texto << "\n";
      return kSaidaUso;
    }
    estado = static_cast<int>(*n);
  }
  PastaPrograma pasta = PastaDoComando(*a);

  // Stays default-constructed without --estado; the filter below then skips the test, so this
  // value is never read.
  InfEstados extensao;
  if (estado) {
    auto estados = CarregaEstados(pasta.Caminho(kArquivoEstados));
    if (!estados) {
      err << estados.erro() << "\n";
      return kSaidaFalha;
    }
    extensao = (*estados)(estado);
  }
  auto dados = CarregaDadosLocais(pasta, false);
  if (!dados) {
    err << dados.erro() << "\n";
    return kSaidaFalha;
  }
  // Latitude and longitude are held as integer hundredths of a degree, which Graus turns into
  // text.
  for (const tRad& e : dados->estacoes) {
    if (estado && !DentroDoEstado(extensao, e.latitude, e.longitude)) continue;
    out << CampoNome(e.nome) << ',' << Graus(e.latitude) << ',' << Graus(e.longitude) << ','
        << (e.Completo() ? "completa" : "incompleta") << "\n";
  }
  return kSaidaOk;
}

}  // namespace quorvant::cli
