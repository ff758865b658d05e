#pragma once
// Progress reports and cancellation of a generation run. The run may execute in a
// worker thread: the callbacks are called from that thread, between units of work.
#include <atomic>
#include <functional>

namespace quorvant {

struct ControleGeracao {
  std::function<void(double)> progresso;            // fraction done, 0..1, never decreasing
  std::function<bool()> cancelar;                   // returns true to stop the run
  const std::atomic<bool>* sinalCancelar = nullptr;  // set to true to stop the run
};

// The share [inicio, fim] of the whole run that one step covers.
class EtapaProgresso {
 public:
  EtapaProgresso() = default;
  EtapaProgresso(const ControleGeracao* controle, double inicio, double fim)
      : controle_(controle), inicio_(inicio), fim_(fim) {}

  bool Cancelado() const {
    if (!controle_) return false;
    if (controle_->sinalCancelar && controle_->sinalCancelar->load(std::memory_order_relaxed)) return true;
    return controle_->cancelar && controle_->cancelar();
  }

  // fracao: the share of this step done, 0..1.
  void Informa(double fracao) const {
    if (controle_ && controle_->progresso) controle_->progresso(inicio_ + (fim_ - inicio_) * fracao);
  }

 private:
  const ControleGeracao* controle_ = nullptr;
  double inicio_ = 0;
  double fim_ = 1;
};

// Message of a run stopped by its caller.
inline constexpr const char* kMensagemCancelada = "Geração cancelada.";

}  // namespace quorvant
