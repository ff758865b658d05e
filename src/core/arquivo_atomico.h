#pragma once
// Writing a file so that readers see either the old content or the complete new one,
// also after a power cut.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "core/resultado.h"

namespace quorvant {

// Writes into a temporary file in the destination's folder; Confirma() flushes it to
// the disk, renames it over the destination and flushes the folder. Without Confirma()
// (an error, a cancellation, an exception) the temporary file is removed and the
// destination is left as it was.
//
// A destination that is a symbolic link is written through the link: its final target
// is replaced and the link stays. A destination that exists and is not a regular file
// (a folder, a FIFO, a device) is refused, and nothing is written.
//
// Temporary files are named "<destination>.tmp-<pid>-...". Opening a destination removes
// the temporary files of that name left by processes that no longer run (a killed run).
class ArquivoAtomico {
 public:
  explicit ArquivoAtomico(std::filesystem::path destino);
  ~ArquivoAtomico();
  ArquivoAtomico(const ArquivoAtomico&) = delete;
  ArquivoAtomico& operator=(const ArquivoAtomico&) = delete;

  bool aberto() const { return fluxo_.is_open() && fluxo_.good(); }
  std::ofstream& fluxo() { return fluxo_; }
  // The path as given.
  const std::filesystem::path& destino() const { return destino_; }
  // Why the file could not be opened, empty when it could.
  const std::string& erroAbertura() const { return erroAbertura_; }

  // Flushes, closes, syncs and renames. Fails (destination untouched) when any write
  // or the sync to the disk failed.
  Status Confirma();
  // Drops the temporary file.
  void Descarta();

 private:
  std::filesystem::path destino_;
  std::filesystem::path alvo_;  // the file actually replaced: destino_ with its links followed
  std::filesystem::path temporario_;
  std::ofstream fluxo_;
  std::string erroAbertura_;
  bool terminado_ = false;
};

// Writes the whole content atomically.
Status EscreveArquivoAtomico(const std::filesystem::path& destino, std::string_view conteudo);

// Copies a file atomically onto the destination, replacing it.
Status CopiaArquivoAtomico(const std::filesystem::path& origem, const std::filesystem::path& destino);

// Checks, without writing, that `destino` could be replaced by ArquivoAtomico: its folder
// exists and it is absent, a regular file, or a link to one. Gives the refusal message.
Status VerificaDestino(const std::filesystem::path& destino);

// True when the two paths name one file: the same path once links are followed and
// "." and ".." resolved, whether or not the file exists yet.
bool MesmoArquivo(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace quorvant
