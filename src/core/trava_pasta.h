#pragma once
// An exclusive hold on a program folder for the work that rewrites its climate year and
// intermediate files (a generation, a re-orientation), so that two runs into one folder
// cannot mix their files. The hold is an advisory lock (flock) on the file
// ".quorvant.trava" of the folder; it ends with the object or with the process, so a
// killed run leaves no hold behind.
#include <filesystem>

#include "core/pasta_programa.h"
#include "core/resultado.h"

namespace quorvant {

inline constexpr const char* kArquivoTrava = ".quorvant.trava";

class TravaPasta {
 public:
  // Takes the hold without waiting. Fails when another run holds it, with a message
  // that tells the user so, or when the lock file cannot be created.
  static Resultado<TravaPasta> Tenta(const PastaPrograma& pasta);

  TravaPasta(TravaPasta&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
  TravaPasta& operator=(TravaPasta&& o) noexcept;
  TravaPasta(const TravaPasta&) = delete;
  TravaPasta& operator=(const TravaPasta&) = delete;
  ~TravaPasta();

 private:
  explicit TravaPasta(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace quorvant
