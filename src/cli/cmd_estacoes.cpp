#include "cli/argumentos.h"
#include "cli/comandos.h"

namespace quorvant::cli {

int ComandoEstacoes(const Args&, std::ostream&, std::ostream& err) {
  err << "O comando \"estacoes\" ainda não está disponível nesta versão.\n";
  return kSaidaFalha;
}

}  // namespace quorvant::cli
