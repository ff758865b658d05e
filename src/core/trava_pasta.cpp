#include "core/trava_pasta.h"

#include <cerrno>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace quorvant {

Resultado<TravaPasta> TravaPasta::Tenta(const PastaPrograma& pasta) {
  using R = Resultado<TravaPasta>;
#ifndef _WIN32
  const std::filesystem::path arquivo = pasta.raiz() / kArquivoTrava;
  // A new open file description: flock then conflicts with any other, this process's too.
  const int fd = ::open(arquivo.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0)
    return R::falha("Não foi possível criar o arquivo de trava " + arquivo.string() +
                    " da pasta do programa: verifique se a pasta existe e pode ser gravada.");
  int r;
  do {
    r = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (r != 0 && errno == EINTR);
  if (r != 0) {
    ::close(fd);
    return R::falha("Outra geração ou reorientação está em andamento na pasta do programa " + pasta.raiz().string() +
                    "; espere que ela termine e tente de novo.");
  }
  return R::ok(TravaPasta(fd));
#else
  (void)pasta;
  return R::ok(TravaPasta(-1));
#endif
}

TravaPasta& TravaPasta::operator=(TravaPasta&& o) noexcept {
  if (this != &o) {
#ifndef _WIN32
    if (fd_ >= 0) ::close(fd_);
#endif
    fd_ = o.fd_;
    o.fd_ = -1;
  }
  return *this;
}

TravaPasta::~TravaPasta() {
#ifndef _WIN32
  if (fd_ >= 0) ::close(fd_);  // closing the descriptor releases the lock
#endif
}

}  // namespace quorvant
