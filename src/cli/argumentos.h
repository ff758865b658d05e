#pragma once
// Parsing of "--option value" arguments for the command-line subcommands.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/pasta_programa.h"
#include "core/resultado.h"

namespace quorvant::cli {

// Exit statuses shared by every subcommand.
inline constexpr int kSaidaOk = 0;
inline constexpr int kSaidaFalha = 1;
inline constexpr int kSaidaUso = 2;

class Argumentos {
 public:
  // `comValor`: options that take a value ("--latitude"); `semValor`: flags ("--help").
  // Unknown options, a missing value or a repeated option give a Portuguese error.
  static Resultado<Argumentos> Interpreta(const std::vector<std::string>& args, const std::set<std::string>& comValor,
                                          const std::set<std::string>& semValor = {"--help"});

  bool Tem(const std::string& opcao) const { return valores_.count(opcao) > 0 || flags_.count(opcao) > 0; }
  std::optional<std::string> Valor(const std::string& opcao) const;

 private:
  std::map<std::string, std::string> valores_;
  std::set<std::string> flags_;
};

// A list option ("--arquivos F1 F2 ..."), whose values run up to the next option: its
// values, or nothing when it is not there; every other argument goes to `resto`.
std::optional<std::vector<std::string>> SeparaLista(const std::vector<std::string>& args, const std::string& opcao,
                                                    std::vector<std::string>& resto);

// One number written with a decimal comma or point; the whole text must be the number.
Resultado<double> NumeroUnico(const std::string& texto, const std::string& opcao);

// A whole number; the whole text must be the number.
Resultado<long long> InteiroUnico(const std::string& texto, const std::string& opcao);

// Exactly `quantidade` numbers separated by commas, decimal point only.
Resultado<std::vector<double>> ListaNumeros(const std::string& texto, size_t quantidade, const std::string& opcao);

// A number option within [minimo, maximo], and the text it came from. An absent option
// takes the text `padrao` as if typed; without a default it is required. `faixa` names
// the range in the message ("0 e 90 graus").
struct NumeroTexto {
  double valor;
  std::string texto;
};
Resultado<NumeroTexto> NumeroNaFaixa(const Argumentos& a, const std::string& opcao, const char* padrao, double minimo,
                                     double maximo, const std::string& faixa);

// The value of a required option, or an error naming it.
Resultado<std::string> Obrigatorio(const Argumentos& a, const std::string& opcao);

// The program folder of a command: --home, else QUORVANT_HOME, else the executable's
// folder. A folder without VELTAR.ini first gets the data files from the installer
// beside the executable, as the desktop program does when it starts.
PastaPrograma PastaDoComando(const Argumentos& a);

}  // namespace quorvant::cli
