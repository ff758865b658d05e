#include "core/leitura_limitada.h"

#include <cerrno>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvant {

namespace fs = std::filesystem;

std::string TextoTamanho(std::uintmax_t bytes) {
  if (bytes < 10 * 1000) return std::to_string(bytes) + " bytes";
  if (bytes < 10 * 1000 * 1000) return std::to_string((bytes + 500) / 1000) + " kB";
  return std::to_string((bytes + 500000) / 1000000) + " MB";
}

namespace {

ConteudoArquivo Falha(FalhaLeituraArquivo f, std::string mensagem) {
  ConteudoArquivo r;
  r.falha = f;
  r.mensagem = std::move(mensagem);
  return r;
}

// Opens without blocking and refuses what is not a regular file; -1 with `falha` set.
int AbreComum(const fs::path& arquivo, ConteudoArquivo& falha, struct stat& st) {
  const int fd = ::open(arquivo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int erro = errno;
    std::error_code ec;
    if (erro == ENOENT || erro == ENOTDIR)
      falha = Falha(FalhaLeituraArquivo::Ausente, "Arquivo não encontrado: " + arquivo.string());
    else if (erro == ENXIO)  // a FIFO or socket that cannot be opened without a peer
      falha = Falha(FalhaLeituraArquivo::Especial, "O arquivo " + arquivo.string() +
                                                       " não é um arquivo comum (é um FIFO, um soquete ou um dispositivo) e não será lido.");
    else
      falha = Falha(FalhaLeituraArquivo::ErroLeitura, "Não foi possível abrir o arquivo " + arquivo.string() + ".");
    return -1;
  }
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    falha = Falha(FalhaLeituraArquivo::ErroLeitura, "Não foi possível abrir o arquivo " + arquivo.string() + ".");
    return -1;
  }
  if (S_ISDIR(st.st_mode)) {
    ::close(fd);
    falha = Falha(FalhaLeituraArquivo::Pasta, arquivo.string() + " é uma pasta, não um arquivo.");
    return -1;
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    falha = Falha(FalhaLeituraArquivo::Especial, "O arquivo " + arquivo.string() +
                                                     " não é um arquivo comum (é um FIFO, um soquete ou um dispositivo) e não será lido.");
    return -1;
  }
  return fd;
}

}  // namespace

ConteudoArquivo VerificaArquivoComum(const fs::path& arquivo) {
  ConteudoArquivo r;
  struct stat st {};
  const int fd = AbreComum(arquivo, r, st);
  if (fd >= 0) ::close(fd);
  return r;
}

ConteudoArquivo LeArquivoLimitado(const fs::path& arquivo, std::uintmax_t limite, std::string_view tipo) {
  ConteudoArquivo r;
  struct stat st {};
  const int fd = AbreComum(arquivo, r, st);
  if (fd < 0) return r;
  const std::string grande = "O arquivo " + arquivo.string() + " é grande demais: " + std::string(tipo) +
                             " tem no máximo " + TextoTamanho(limite) + ".";
  if (static_cast<std::uintmax_t>(st.st_size) > limite) {
    ::close(fd);
    return Falha(FalhaLeituraArquivo::GrandeDemais, grande);
  }
  // The whole file in one allocation: it is read in blocks into room reserved for its
  // size (and one byte more, to see that it ended).
  r.texto.reserve(static_cast<std::size_t>(st.st_size) + 1);
  constexpr std::size_t kBloco = 1 << 16;
  while (true) {
    const std::size_t antes = r.texto.size();
    const std::uintmax_t falta = limite + 1 - antes;
    const std::size_t bloco = falta < kBloco ? static_cast<std::size_t>(falta) : kBloco;
    r.texto.resize(antes + bloco);
    const ssize_t n = ::read(fd, r.texto.data() + antes, bloco);
    if (n < 0 && errno == EINTR) {
      r.texto.resize(antes);
      continue;
    }
    if (n < 0) {
      ::close(fd);
      return Falha(FalhaLeituraArquivo::ErroLeitura, "Erro ao ler o arquivo " + arquivo.string() + ".");
    }
    r.texto.resize(antes + static_cast<std::size_t>(n));
    if (r.texto.size() > limite) {
      ::close(fd);
      return Falha(FalhaLeituraArquivo::GrandeDemais, grande);
    }
    if (n == 0) break;  // end of the file
  }
  ::close(fd);
  return r;
}

ConteudoArquivo LeArquivoLimitadoEmBlocos(const fs::path& arquivo, std::uintmax_t limite, std::string_view tipo,
                                          const std::function<void(std::string_view)>& bloco) {
  ConteudoArquivo r;
  struct stat st {};
  const int fd = AbreComum(arquivo, r, st);
  if (fd < 0) return r;
  auto grande = [&] {
    return Falha(FalhaLeituraArquivo::GrandeDemais, "O arquivo " + arquivo.string() + " é grande demais: " +
                                                        std::string(tipo) + " tem no máximo " + TextoTamanho(limite) + ".");
  };
  if (static_cast<std::uintmax_t>(st.st_size) > limite) {
    ::close(fd);
    return grande();
  }
  std::vector<char> buffer(std::size_t{1} << 16);
  std::uintmax_t total = 0;
  while (true) {
    const ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return Falha(FalhaLeituraArquivo::ErroLeitura, "Erro ao ler o arquivo " + arquivo.string() + ".");
    }
    if (n == 0) break;  // end of the file
    total += static_cast<std::uintmax_t>(n);
    if (total > limite) {
      ::close(fd);
      return grande();
    }
    bloco(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
  }
  ::close(fd);
  return r;
}

}  // namespace quorvant
