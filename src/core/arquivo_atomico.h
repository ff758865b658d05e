#pragma once
// Writing a file so that readers see either the old content or the complete new one.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "core/resultado.h"

namespace quorvant {

// Writes into a temporary file in the destination's folder; Confirma() renames it over
// the destination. Without Confirma() (an error, a cancellation, an exception) the
// temporary file is removed and the destination is left as it was.
class ArquivoAtomico {
 public:
  explicit ArquivoAtomico(std::filesystem::path destino);
  ~ArquivoAtomico();
  ArquivoAtomico(const ArquivoAtomico&) = delete;
  ArquivoAtomico& operator=(const ArquivoAtomico&) = delete;

  bool aberto() const { return fluxo_.is_open() && fluxo_.good(); }
  std::ofstream& fluxo() { return fluxo_; }
  const std::filesystem::path& destino() const { return destino_; }

  // Flushes, closes and renames. Fails (destination untouched) when any write failed.
  Status Confirma();
  // Drops the temporary file.
  void Descarta();

 private:
  std::filesystem::path destino_;
  std::filesystem::path temporario_;
  std::ofstream fluxo_;
  bool terminado_ = false;
};

// Writes the whole content atomically.
Status EscreveArquivoAtomico(const std::filesystem::path& destino, std::string_view conteudo);

// Copies a file atomically onto the destination, replacing it.
Status CopiaArquivoAtomico(const std::filesystem::path& origem, const std::filesystem::path& destino);

}  // namespace quorvant
