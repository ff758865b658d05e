#include "cli/argumentos.h"
#include "cli/comandos.h"

namespace quorvant::cli {

int ComandoReorientar(const Args&, std::ostream&, std::ostream& err) {
  err << "O comando \"reorientar\" ainda não está disponível nesta versão.\n";
  return kSaidaFalha;
}

}  // namespace quorvant::cli
