#pragma once
// Runs the command line inside the test's process and keeps its exit status and both
// outputs, for the tests of the commands.
#include <sstream>
#include <string>

#include "cli/comandos.h"

namespace quorvant::teste {

struct Saida {
  int codigo;
  std::string out, err;
};

inline Saida Executa(const cli::Args& args) {
  std::ostringstream out, err;
  const int codigo = cli::ExecutaCli(args, out, err);
  return {codigo, out.str(), err.str()};
}

}  // namespace quorvant::teste
