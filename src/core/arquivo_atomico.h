#pragma once
// Writing a file so that readers see either the old content or the complete new one,
// also after a power cut.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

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
// Every write is checked: the bytes the system took are counted against the bytes given,
// and the file's size on the disk against both, so a full disk or a short write is a
// failed Confirma() (with its own message for a full disk), never a truncated file.
//
// Replacing a file keeps its permission bits, and its owner where the process may set it.
//
// Temporary files are named "<destination>.tmp-<pid>-...". Opening a destination removes
// the temporary files of that name left by processes that no longer run (a killed run).
// The output buffer of ArquivoAtomico: a descriptor written with write(2), each call's
// result checked. After the first failure it takes nothing more.
class BufferGravacao : public std::streambuf {
 public:
  BufferGravacao();
  ~BufferGravacao() override;
  void Associa(int fd) { fd_ = fd; }
  int fd() const { return fd_; }
  std::uintmax_t pedidos() const { return pedidos_; }
  std::uintmax_t gravados() const { return gravados_; }
  // errno of the first failed write, 0 when none failed.
  int erro() const { return erro_; }
  bool Descarrega();

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  bool Grava(const char* dados, std::size_t n);
  std::vector<char> area_;
  int fd_ = -1;
  std::uintmax_t pedidos_ = 0;
  std::uintmax_t gravados_ = 0;
  int erro_ = 0;
};

// How far ArquivoAtomico::Confirma() goes. NoDisco: the file is flushed to the disk before
// the rename and its folder after it, so a power cut leaves the old or the new content.
// Intermediario, for a file that every run writes again and that the program never reads
// back: only the rename, so readers still see the old or the complete new content, but
// after a power cut the file may be empty or old until the next run rewrites it.
enum class Durabilidade { NoDisco, Intermediario };

class ArquivoAtomico {
 public:
  explicit ArquivoAtomico(std::filesystem::path destino);
  ~ArquivoAtomico();
  ArquivoAtomico(const ArquivoAtomico&) = delete;
  ArquivoAtomico& operator=(const ArquivoAtomico&) = delete;

  bool aberto() const { return buffer_.fd() >= 0 && fluxo_.good(); }
  std::ostream& fluxo() { return fluxo_; }
  // The path as given.
  const std::filesystem::path& destino() const { return destino_; }
  // Why the file could not be opened, empty when it could.
  const std::string& erroAbertura() const { return erroAbertura_; }

  // A check of the complete temporary file, run by Confirma() before the rename: a writer
  // passes its own loader, so that no file is left in place that the program would refuse.
  // The rule gets the temporary file's path and returns the loader's refusal.
  void ValidaAntesDeSubstituir(std::function<Status(const std::filesystem::path&)> regra) {
    regra_ = std::move(regra);
  }

  void DefineDurabilidade(Durabilidade d) { durabilidade_ = d; }

  // Flushes, closes, syncs and renames. Fails (destination untouched) when any write
  // or the sync to the disk failed, or the check refused the file.
  Status Confirma();
  // Drops the temporary file.
  void Descarta();

 private:
  std::filesystem::path destino_;
  std::filesystem::path alvo_;  // the file actually replaced: destino_ with its links followed
  std::filesystem::path temporario_;
  BufferGravacao buffer_;
  std::ostream fluxo_{&buffer_};
  std::function<Status(const std::filesystem::path&)> regra_;
  std::string erroAbertura_;
  bool terminado_ = false;
  Durabilidade durabilidade_ = Durabilidade::NoDisco;
};

// Writes the whole content atomically.
Status EscreveArquivoAtomico(const std::filesystem::path& destino, std::string_view conteudo);

// Copies a file atomically onto the destination, replacing it. The origin must be a
// regular file; the copy is confirmed only when it holds all of the origin's bytes.
Status CopiaArquivoAtomico(const std::filesystem::path& origem, const std::filesystem::path& destino);

// The message of a failed write of `destino` with errno `erro`: a full disk says so.
std::string MensagemErroGravacao(const std::filesystem::path& destino, int erro);

// Checks, without writing, that `destino` could be replaced by ArquivoAtomico: its folder
// exists and it is absent, a regular file, or a link to one. Gives the refusal message.
Status VerificaDestino(const std::filesystem::path& destino);

// Refuses an output that is the same file as an input (the same device and inode, so a
// hard or symbolic link counts too, or the same path once resolved): writing it would
// destroy the data being read. An empty `entrada` is no input.
Status SaidaNaoEhEntrada(const std::filesystem::path& saida, const std::filesystem::path& entrada);

// Writes the whole content atomically, after `regra` accepted the complete new file.
Status EscreveArquivoAtomico(const std::filesystem::path& destino, std::string_view conteudo,
                             std::function<Status(const std::filesystem::path&)> regra);

// True when the two paths name one file: the same path once links are followed and
// "." and ".." resolved, whether or not the file exists yet.
bool MesmoArquivo(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace quorvant
