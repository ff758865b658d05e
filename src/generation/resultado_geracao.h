#pragma once
// Outcome of a generation run (or of one of its writing steps).
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

namespace quorvant {

enum class SituacaoGeracao {
  Concluida,
  Recusada,   // the site or the request was refused before anything ran
  Desistiu,   // the temperature model gave up (day test)
  MesFalhou,  // a month's generated mean temperature is off; start again from the map
  Cancelada,
  Erro,       // a file could not be read or written
};

struct ResultadoGeracao {
  SituacaoGeracao situacao = SituacaoGeracao::Erro;
  std::string mensagem;  // Portuguese, lines separated by "\n"; empty on success
  std::filesystem::path arquivo;  // the climate-year file written
  uint64_t semente = 0;           // seed of the uniform generator used

  bool ok() const { return situacao == SituacaoGeracao::Concluida; }
};

// An outcome without a file: the situation and its message.
inline ResultadoGeracao Desfecho(SituacaoGeracao situacao, std::string mensagem) {
  ResultadoGeracao r;
  r.situacao = situacao;
  r.mensagem = std::move(mensagem);
  return r;
}

}  // namespace quorvant
