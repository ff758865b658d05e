#pragma once
// What the windows share beyond EstadoPrograma: the one dialog service, how the program
// ends, and the few values of the main window that outlive its loads.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "estado/estado_programa.h"
#include "ui/comum/mensagens.h"

namespace quorvant::ui {

struct ContextoApp {
  ContextoApp(EstadoPrograma& e, ServicosDialogo& m) : estado(e), mensagens(m) {}

  EstadoPrograma& estado;
  // Message boxes, questions, file dialogs and modal windows of every window.
  ServicosDialogo& mensagens;

  // Ends the program (the application's event loop). Tests replace it to watch the
  // "program ends" paths without leaving the test.
  std::function<void()> encerraPrograma;

  // Folder of the executables, where the data installer lives.
  std::filesystem::path pastaExecutaveis;

  // Fixed seed for the generation (tests); by default a new seed every run.
  std::optional<uint64_t> sementeGeracao;

  // Last accepted text of the albedo box: blank until the first accepted albedo, kept
  // across loads of the main window.
  std::string UltimoTextoAlbedo = "     ";

  // The last computed values of the tilted-radiation chart, months 1..12 at 0..11,
  // kWh/m² per day; kept across loads of the main window.
  std::array<float, 12> ValoresRadIncl{};

  // Whether a main window of this run has loaded: only the first one takes the geometry
  // remembered from the last run (every load takes the last surface).
  bool principalJaCarregada = false;

  void Encerra() const {
    if (encerraPrograma) encerraPrograma();
  }

  // The dialog service for a window that keeps it by shared pointer: it does not own the
  // service, which outlives every window.
  std::shared_ptr<ServicosDialogo> Servicos() const {
    return std::shared_ptr<ServicosDialogo>(std::shared_ptr<ServicosDialogo>(), &mensagens);
  }
};

}  // namespace quorvant::ui
