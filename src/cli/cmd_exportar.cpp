#include "cli/argumentos.h"
#include "cli/comandos.h"

namespace quorvant::cli {

int ComandoExportar(const Args&, std::ostream&, std::ostream& err) {
  err << "O comando \"exportar\" ainda não está disponível nesta versão.\n";
  return kSaidaFalha;
}

}  // namespace quorvant::cli
